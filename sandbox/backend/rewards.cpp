#include "sandbox/backend/rewards.h"

#include <set>

#include "sandbox/backend/api.h"
#include "sandbox/backend/ledger.h"
#include "sandbox/routes.h"
#include "sandbox/services/pictures.h"

namespace tandor::sandbox {
namespace {

Json Item(const char* type, const Json& name, const Json& amount, const Json& configId) {
    return {{"rewardType", type}, {"itemName", name}, {"amount", amount}, {"itemConfigId", configId}};
}

/// The pod's tokens, and stickers of its own rarity with equal chances.
Json DrawContents(const World& world, const Json& pod, const std::string& receiptId) {
    std::vector<Json> stickers;
    for (const Json& sticker : world.Seed("/stickers")) {
        if (sticker.at("rarity") == pod.at("rarity")) stickers.push_back(sticker);
    }
    Json items = Json::array({Item("glims", "GLIM$", pod.at("glims"), "glims")});
    for (int slot = 0; slot < pod.at("stickers").get<int>(); ++slot) {
        const Json& sticker = stickers.at(Draw(receiptId + std::to_string(slot), std::ssize(stickers)));
        items.push_back(Item("sft", sticker.at("name"), 1, sticker.at("id")));
    }
    return items;
}

Row OwnReceipt(const Call& call, const std::string& id) {
    return Found(call.world.db.First("SELECT * FROM receipts WHERE id = ? AND playerId = ?", {id, call.player.id}),
                 ErrorCode::NotFound, "You have no such pod.");
}

/// A pod is opened once. Its contents are kept, so that a repeated claim sees the same and earns nothing.
Row Open(const Call& call, const std::string& receiptId) {
    World& world = call.world;
    Row receipt = OwnReceipt(call, receiptId);
    if (receipt.Integer("claimedAt") != 0) return receipt;

    const Json& pod = PodOf(world, receipt.Text("podId"));
    Credit(world, call.player.id, pod.at("glims"), "pod", receiptId);
    world.db.Run("UPDATE receipts SET claimedAt = ?, contents = ? WHERE id = ?",
                 {world.now, DrawContents(world, pod, receiptId).dump(), receiptId});
    return OwnReceipt(call, receiptId);
}

/// The fields that every reward record starts with.
Json Header(const Call& call, const std::string& id, const Row& receipt) {
    return {
        {"id", id},
        {"playerId", call.player.id},
        {"tandorUserId", call.player.userId},
        {"rewardTrigger", receipt.Text("cause")},
    };
}

Json Packages(const Call& call, const Row& receipt) {
    Json packages = Json::array();
    for (const Json& item : ParseJson(receipt.Text("contents"))) {
        Json package = Header(call, receipt.Text("id") + "-" + std::to_string(packages.size()), receipt);
        package["rewardState"] = "claimed";
        package["walletAddress"] = call.player.walletAddress;
        package["rewardPackId"] = receipt.Text("id");
        package.update(item);
        if (item.at("rewardType") == "sft")
            package["imageUrl"] = PictureUrl(call.world, "stickers", item.at("itemConfigId"));
        packages.push_back(package);
    }
    return packages;
}

/// One for each item of each opened pod.
Json Rewards(const Call& call) {
    Json rewards = Json::array();
    for (const Row& receipt : call.world.db.All(
             "SELECT * FROM receipts WHERE playerId = ? AND claimedAt != 0 ORDER BY rowid", {call.player.id})) {
        for (const Json& package : Packages(call, receipt)) {
            Json reward = Header(call, package.at("id"), receipt);
            reward.update({
                {"rewardState", "claimed"},
                {"supplyPodId", receipt.Text("podId")},
                {"rewardPackage", package},
                {"createdAt", receipt.Integer("createdAt")},
                {"updatedAt", receipt.Integer("claimedAt")},
            });
            rewards.push_back(reward);
        }
    }
    return rewards;
}

Json GetReceipts(Call& call) {
    Json receipts = Json::array();
    for (const Row& row : call.world.db.All(
             "SELECT * FROM receipts WHERE playerId = ? AND claimedAt = 0 ORDER BY rowid", {call.player.id})) {
        const Json& pod = PodOf(call.world, row.Text("podId"));
        Json receipt = Header(call, row.Text("id"), row);
        receipt.update({
            {"receiptState", "pending"},
            {"supplyPodDescription", pod.at("name")},
            {"createdAt", row.Integer("createdAt")},
            {"supplyPodId", pod.at("id")},
            {"supplyPodName", pod.at("name")},
            {"supplyPodRarity", pod.at("rarity")},
            {"customData", nullptr},
        });
        receipts.push_back(receipt);
    }
    return receipts;
}

Json ClaimRewards(Call& call) {
    Json claimed = Json::array();
    std::set<std::string> seen;
    for (const std::string& id : call.body.Texts("receiptIds")) {
        if (!seen.insert(id).second) continue;
        const Row receipt = Open(call, id);
        claimed.push_back({
            {"id", "claim-" + id},
            {"rewardState", "claimed"},
            {"tandorUserId", call.player.userId},
            {"playerId", call.player.id},
            {"supplyPodId", receipt.Text("podId")},
            {"receiptId", id},
            {"createdAt", receipt.Integer("claimedAt")},
            {"rewardPackage", Packages(call, receipt)},
        });
    }
    return claimed;
}

Json GetRewards(Call& call) {
    return {{"items", Rewards(call)}};
}

Json GetReward(Call& call) {
    const std::string id = call.body.Text("rewardId");
    for (const Json& reward : Rewards(call)) {
        if (reward.at("id") == id) return reward;
    }
    throw Refusal(ErrorCode::NotFound, "You have no such reward.");
}

}  // namespace

const Json& PodOf(const World& world, const std::string& podId) {
    const Json* pod = world.FindSeed("/pods", podId);
    if (!pod) throw std::runtime_error("the seed has no pod " + podId);
    return *pod;
}

std::string GrantPod(World& world, const std::string& playerId, const std::string& podId, const std::string& cause) {
    std::string id = world.NewId("receipt");
    world.db.Run("INSERT INTO receipts (id, playerId, podId, cause, createdAt) VALUES (?, ?, ?, ?, ?)",
                 {id, playerId, PodOf(world, podId).at("id").get<std::string>(), cause, world.now});
    return id;
}

std::string GrantDrawnPod(World& world, const std::string& playerId, const Json& weights, const std::string& cause) {
    std::vector<std::string> lots;
    for (const auto& pod : weights.items()) lots.insert(lots.end(), pod.value().get<size_t>(), pod.key());
    if (lots.empty()) return "";
    return GrantPod(world, playerId, lots.at(Draw(world.NewId("draw"), std::ssize(lots))), cause);
}

Json PodSummary(World& world, const std::string& receiptId) {
    if (receiptId.empty()) return nullptr;
    const Json& pod = PodOf(world, world.db.One("SELECT podId FROM receipts WHERE id = ?", {receiptId}).Text("podId"));
    return {
        {"receiptId", receiptId},
        {"supplyPodId", pod.at("id")},
        {"supplyPodName", pod.at("name")},
        {"supplyPodRarity", pod.at("rarity")},
    };
}

void AddRewardOperations(Api& api) {
    api.Post("getReceipts", Access::Player, GetReceipts);
    api.Post("claimRewards", Access::Player, ClaimRewards);
    api.Post("getRewardsList", Access::Player, GetRewards);
    api.Post("getReward", Access::Player, GetReward);
}

}  // namespace tandor::sandbox
