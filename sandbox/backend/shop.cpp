/*
 * Sells pods against store receipts and tells clients what is for sale. Both halves read the
 * "/shop" seed, so a pod described in ShopConfig is the same one that a purchase grants. A
 * purchase passes through its checks in CompletePurchase before anything is written. The receipt
 * id stored on the store's record then decides whether a pod is still owed.
 */
#include "sandbox/backend/shop.h"

#include "sandbox/backend/api.h"
#include "sandbox/backend/rewards.h"
#include "sandbox/routes.h"
#include "sandbox/services/store.h"

namespace tandor::sandbox {
namespace {

void RequireOfReceipt(bool condition, const std::string& description) {
    Require(condition, ErrorCode::BadStoreReceipt, description);
}

/// Gives a store transaction its pod, once, however often it is asked.
Json CompletePurchase(Call& call) {
    World& world = call.world;
    const Row purchase = Found(VerifyStoreReceipt(world, call.body.Text("receipt")), ErrorCode::BadStoreReceipt,
                               "The store does not know this receipt.");
    // The sku comes from the store's own record and not from the request. An unknown sku gives a
    // null pointer, so the next check tests the pointer before it reads serverSku.
    const Json* product = world.FindSeed("/shop", purchase.Text("sku"), "sku");
    RequireOfReceipt(product && product->At("serverSku") == call.body.Text("serverSku"),
                     "The receipt is for another product.");
    RequireOfReceipt(purchase.Text("accountTag") == call.player.walletAddress, "Another account made this purchase.");
    RequireOfReceipt(purchase.Text("state") != "deferred", "The purchase has not been paid yet.");

    std::string receiptId = purchase.Text("receiptId");
    // An empty id means that nothing has been delivered for this purchase yet. The grant comes
    // first because it makes the id that RecordDelivery stores. A repeated request finds that id,
    // skips both calls and returns the same answer.
    if (receiptId.empty()) {
        receiptId = GrantPod(world, call.player.id, TextOf(product->At("pod")), "purchase");
        RecordDelivery(world, purchase, receiptId);
    }
    return Json::Object({{"receiptId", receiptId}});
}

}  // namespace

Json ShopConfig(const World& world) {
    Json items = Json::Array();
    for (const Json& product : world.Seed("/shop").Items()) {
        const Json& pod = PodOf(world, TextOf(product.At("pod")));
        const std::string glims = pod.At("glims").ToString();
        // A pod with 3 stickers of rarity "rare" gives "3 rare stickers", which DropChances below
        // puts after the GLIM$ amount.
        const std::string stickers = pod.At("stickers").ToString() + " " + TextOf(pod.At("rarity")) + " stickers";
        // The object is built before Append runs, so Order is the number of items already listed:
        // 0 for the first product, 1 for the second.
        items.Append(Json::Object({
            {"Enabled", product.At("enabled")},
            {"PaymentMethods", Json::Array({"apple"})},
            {"Order", items.Items().size()},
            {"Sku", product.At("sku")},
            {"ServerSku", product.At("serverSku")},
            {"SupplyPodId", pod.At("id")},
            {"Name", pod.At("name")},
            {"Rarity", pod.At("rarity")},
            {"GlimsValue", glims},
            {"DropChances", glims + " GLIM$ and " + stickers + ", each as likely as the others"},
            {"DropChancesHeader", "Always inside"},
        }));
    }
    return Json::Object(
        {{"Header", "Vexel Pods"}, {"Description", "GLIM$ and stickers in every pod"}, {"ShopItems", items}});
}

void AddShopOperations(Api& api) {
    api.Post("completePurchaseEndPoint", Access::Player, CompletePurchase);
}

}  // namespace tandor::sandbox
