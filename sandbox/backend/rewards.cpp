/*
 * Hands out pods, opens them and lists what was in them. A granted pod is a row in receipts whose
 * claimedAt is 0; Open credits its tokens, draws its contents and stores both the time and the
 * contents in that row. From then on the pod leaves GetReceipts and appears in the reward lists.
 * Reward records have no table of their own: Packages and Rewards rebuild them from the stored
 * contents on each request.
 */
#include "sandbox/backend/rewards.h"

#include <set>

#include "sandbox/backend/api.h"
#include "sandbox/backend/ledger.h"
#include "sandbox/routes.h"
#include "sandbox/services/pictures.h"

namespace tandor::sandbox {
namespace {

// These field names go into the stored contents and later straight into the client's reward
// packages. Renaming one would leave pods that are already opened with the old name.
Json Item(const char* type, const Json& name, const Json& amount, const Json& configId) {
    return Json::Object({{"rewardType", type}, {"itemName", name}, {"amount", amount}, {"itemConfigId", configId}});
}

/// The pod's tokens, and stickers of its own rarity with equal chances.
Json DrawContents(const World& world, const Json& pod, const std::string& receiptId) {
    std::vector<Json> stickers;
    for (const Json& sticker : world.Seed("/stickers").Items()) {
        if (sticker.At("rarity") == pod.At("rarity")) stickers.push_back(sticker);
    }
    // The tokens always come first, so they are item 0 of the pod.
    Json items = Json::Array({Item("glims", "GLIM$", pod.At("glims"), "glims")});
    for (int slot = 0; slot < IntegerOf(pod.At("stickers")); ++slot) {
        // The slot number is added to the receipt id to give each slot a draw of its own: receipt
        // "r7" with three stickers draws from "r70", "r71" and "r72". Nothing is taken out of the
        // list, so the same sticker can come up twice.
        const Json& sticker = stickers.at(Draw(receiptId + std::to_string(slot), std::ssize(stickers)));
        items.Append(Item("sft", sticker.At("name"), 1, sticker.At("id")));
    }
    return items;
}

Row OwnReceipt(const Call& call, const std::string& id) {
    // Searching by player as well gives the same refusal for another player's pod as for an id
    // that does not exist.
    return Found(call.world.db.First("SELECT * FROM receipts WHERE id = ? AND playerId = ?", {id, call.player.id}),
                 ErrorCode::NotFound, "You have no such pod.");
}

/// A pod is opened once. Its contents are kept, so that a repeated claim sees the same and earns nothing.
Row Open(const Call& call, const std::string& receiptId) {
    World& world = call.world;
    Row receipt = OwnReceipt(call, receiptId);
    // Leaving here keeps a repeated claim from reaching the credit and the draw.
    if (receipt.Integer("claimedAt") != 0) return receipt;

    const Json& pod = PodOf(world, receipt.Text("podId"));
    Credit(world, call.player.id, IntegerOf(pod.At("glims")), "pod", receiptId);
    world.db.Run("UPDATE receipts SET claimedAt = ?, contents = ? WHERE id = ?",
                 {world.now, DrawContents(world, pod, receiptId).ToString(), receiptId});
    // Read again, because the row in hand still lacks the claim time and the contents that
    // Packages needs.
    return OwnReceipt(call, receiptId);
}

/// The fields that every reward record starts with.
Json Header(const Call& call, const std::string& id, const Row& receipt) {
    return Json::Object({
        {"id", id},
        {"playerId", call.player.id},
        {"tandorUserId", call.player.userId},
        {"rewardTrigger", receipt.Text("cause")},
    });
}

// Expects an opened receipt, since only Open writes the contents. Each package is named by its
// place in them: receipt "r7" with tokens and two stickers gives "r7-0", "r7-1" and "r7-2". The
// order is stored, so these ids stay the same from one request to the next.
Json Packages(const Call& call, const Row& receipt) {
    Json packages = Json::Array();
    const Json contents = ParseJson(receipt.Text("contents"));
    for (const Json& item : contents.Items()) {
        Json package = Header(call, receipt.Text("id") + "-" + std::to_string(packages.Items().size()), receipt);
        package.Set("rewardState", "claimed");
        package.Set("walletAddress", call.player.walletAddress);
        package.Set("rewardPackId", receipt.Text("id"));
        package = Updated(std::move(package), item);
        // Only stickers have a picture; the token item goes without an imageUrl.
        if (item.At("rewardType") == "sft")
            package.Set("imageUrl", PictureUrl(call.world, "stickers", TextOf(item.At("itemConfigId"))));
        packages.Append(package);
    }
    return packages;
}

/// One for each item of each opened pod.
Json Rewards(const Call& call) {
    // Rewards come in the order in which the pods were granted, not opened, and within a pod in
    // the order of its contents. Each reward shares its id with the package inside it.
    Json rewards = Json::Array();
    for (const Row& receipt : call.world.db.All(
             "SELECT * FROM receipts WHERE playerId = ? AND claimedAt != 0 ORDER BY rowid", {call.player.id})) {
        const Json packages = Packages(call, receipt);
        for (const Json& package : packages.Items()) {
            const Json reward = Updated(Header(call, TextOf(package.At("id")), receipt),
                                        Json::Object({
                                            {"rewardState", "claimed"},
                                            {"supplyPodId", receipt.Text("podId")},
                                            {"rewardPackage", package},
                                            {"createdAt", receipt.Integer("createdAt")},
                                            {"updatedAt", receipt.Integer("claimedAt")},
                                        }));
            rewards.Append(reward);
        }
    }
    return rewards;
}

Json GetReceipts(Call& call) {
    Json receipts = Json::Array();
    for (const Row& row : call.world.db.All(
             "SELECT * FROM receipts WHERE playerId = ? AND claimedAt = 0 ORDER BY rowid", {call.player.id})) {
        const Json& pod = PodOf(call.world, row.Text("podId"));
        // The pod's name also serves as its description.
        const Json receipt = Updated(Header(call, row.Text("id"), row), Json::Object({
                                                                            {"receiptState", "pending"},
                                                                            {"supplyPodDescription", pod.At("name")},
                                                                            {"createdAt", row.Integer("createdAt")},
                                                                            {"supplyPodId", pod.At("id")},
                                                                            {"supplyPodName", pod.At("name")},
                                                                            {"supplyPodRarity", pod.At("rarity")},
                                                                            {"customData", nullptr},
                                                                        }));
        receipts.Append(receipt);
    }
    return receipts;
}

Json ClaimRewards(Call& call) {
    Json claimed = Json::Array();
    std::set<std::string> seen;
    for (const std::string& id : call.body.Texts("receiptIds")) {
        // An id sent twice is answered once: "a", "b", "a" gives two claims.
        if (!seen.insert(id).second) continue;
        // An id that is not the player's refuses the whole request, which also undoes the pods
        // opened earlier in this loop. A pod opened by an earlier request is listed again with its
        // stored contents.
        const Row receipt = Open(call, id);
        claimed.Append(Json::Object({
            {"id", "claim-" + id},
            {"rewardState", "claimed"},
            {"tandorUserId", call.player.userId},
            {"playerId", call.player.id},
            {"supplyPodId", receipt.Text("podId")},
            {"receiptId", id},
            {"createdAt", receipt.Integer("claimedAt")},
            {"rewardPackage", Packages(call, receipt)},
        }));
    }
    return claimed;
}

Json GetRewards(Call& call) {
    return Json::Object({{"items", Rewards(call)}});
}

Json GetReward(Call& call) {
    // This is the id of a single item, such as "r7-1", and not that of the receipt. The lookup
    // goes through the player's own list, so it cannot find anyone else's reward.
    const std::string id = call.body.Text("rewardId");
    const Json rewards = Rewards(call);
    for (const Json& reward : rewards.Items()) {
        if (reward.At("id") == id) return reward;
    }
    throw Refusal(ErrorCode::NotFound, "You have no such reward.");
}

}  // namespace

const Json& PodOf(const World& world, const std::string& podId) {
    const Json* pod = world.FindSeed("/pods", podId);
    // Not a Refusal, because an unknown pod is an error in the seed or in the calling code and
    // nothing the player could put right. The reference returned below points into the seed, so it
    // must not outlive the world.
    if (!pod) throw std::runtime_error("the seed has no pod " + podId);
    return *pod;
}

std::string GrantPod(World& world, const std::string& playerId, const std::string& podId, const std::string& cause) {
    std::string id = world.NewId("receipt");
    // PodOf throws for an unknown pod before any row is written. The claim time is left to the
    // column's default, which has to be 0 for the pod to count as unopened.
    world.db.Run("INSERT INTO receipts (id, playerId, podId, cause, createdAt) VALUES (?, ?, ?, ?, ?)",
                 {id, playerId, TextOf(PodOf(world, podId).At("id")), cause, world.now});
    return id;
}

std::string GrantDrawnPod(World& world, const std::string& playerId, const Json& weights, const std::string& cause) {
    std::vector<std::string> lots;
    for (const JsonMember& pod : weights.Members()) {
        // Each pod gets as many lots as its weight: 3 for "a" and 1 for "b" give a, a, a, b, so
        // "a" is drawn three times in four. Weights must be whole and not negative, as the cast
        // would turn -1 into a huge count, and small, as each unit takes a place in the list.
        lots.insert(lots.end(), static_cast<size_t>(IntegerOf(pod.value)), pod.key);
    }
    // Reached with no pods at all and also when every weight is 0.
    if (lots.empty()) return "";
    return GrantPod(world, playerId, lots.at(Draw(world.NewId("draw"), std::ssize(lots))), cause);
}

Json PodSummary(World& world, const std::string& receiptId) {
    // Races and tournaments without a pod carry an empty receipt id, for which there is no row to
    // look up.
    if (receiptId.empty()) return nullptr;
    const Json& pod = PodOf(world, world.db.One("SELECT podId FROM receipts WHERE id = ?", {receiptId}).Text("podId"));
    return Json::Object({
        {"receiptId", receiptId},
        {"supplyPodId", pod.At("id")},
        {"supplyPodName", pod.At("name")},
        {"supplyPodRarity", pod.At("rarity")},
    });
}

void AddRewardOperations(Api& api) {
    api.Post("getReceipts", Access::Player, GetReceipts);
    api.Post("claimRewards", Access::Player, ClaimRewards);
    api.Post("getRewardsList", Access::Player, GetRewards);
    api.Post("getReward", Access::Player, GetReward);
}

}  // namespace tandor::sandbox
