/*
 * Plays the app store, with one row in the purchases table for each transaction. Client routes
 * find a row by its id together with the device, while a receipt is looked up by id alone.
 * Receipts are not stored: they are computed from the row when needed, and verified by computing
 * them again.
 */
#include "sandbox/services/store.h"

#include "platform/base/crypto.h"
#include "sandbox/backend/rewards.h"
#include "sandbox/routes.h"

namespace tandor::sandbox {
namespace {

constexpr const char* APPLE_STORE = "AppleAppStore";
constexpr const char* GOOGLE_STORE = "GooglePlay";

// Only the store and the id go into a receipt, so its text stays the same while the state moves
// on, and a receipt handed out early can still be verified later. Adding a field here would make
// receipts already handed out fail.
std::string ReceiptOf(const World& world, const Row& purchase) {
    const std::string id = purchase.Text("id");
    const Json receipt = Json::Object({
        {"Store", purchase.Text("store")},
        {"TransactionID", id},
        {"Payload", ToBase64(HmacSha256(world.secrets.storeSigningKey, id))},
    });
    return receipt.ToString();
}

Json Describe(const World& world, const Row& purchase) {
    return Json::Object({
        {"transactionId", purchase.Text("id")},
        {"sku", purchase.Text("sku")},
        {"store", purchase.Text("store")},
        {"accountTag", purchase.Text("accountTag")},
        {"state", purchase.Text("state")},
        {"receipt", ReceiptOf(world, purchase)},
    });
}

// An unknown id and the id of another device's purchase get the same 404, so the answer does not
// reveal which ids exist.
Row TransactionOf(World& world, const std::string& deviceId, const std::string& id) {
    std::optional<Row> purchase =
        world.db.First("SELECT * FROM purchases WHERE id = ? AND deviceId = ?", {id, deviceId});
    if (!purchase) throw HttpError(404, "This device has no such transaction.");
    return std::move(*purchase);
}

// A remainder below ten needs a zero in front: 1205 cents give "$12.05", 500 give "$5.00" and 499
// give "$4.99". The amount must not be negative, since the remainder would then bring a minus sign
// of its own.
std::string PriceText(int64_t cents) {
    return "$" + std::to_string(cents / 100) + (cents % 100 < 10 ? ".0" : ".") + std::to_string(cents % 100);
}

Response ListProducts(World& world, const Request&, const std::string&) {
    Json products = Json::Array();
    for (const Json& product : world.Seed("/shop").Items()) {
        const Json& pod = PodOf(world, TextOf(product.At("pod")));
        // The price stays in whole cents until here, so its text never passes through floating
        // point.
        const int64_t cents = IntegerOf(product.At("cents"));
        products.Append(Json::Object({
            {"sku", product.At("sku")},
            {"title", pod.At("name")},
            {"description", pod.At("glims").ToString() + " GLIM$ and " + pod.At("stickers").ToString() + " stickers"},
            {"price", static_cast<double>(cents) / 100},
            {"priceText", PriceText(cents)},
            {"currency", "USD"},
        }));
    }
    return JsonResponse(Json::Object({{"products", products}}));
}

Response Purchase(World& world, const Request& request, const std::string&) {
    const Json body = BodyOf(request);
    const Fields order{body};
    const std::string store = order.Text("store");
    const std::string deviceId = order.FilledText("deviceId");
    if (store != APPLE_STORE && store != GOOGLE_STORE) throw HttpError(400, "There is no such store.");
    if (!world.FindSeed("/shop", order.Text("sku"), "sku")) throw HttpError(404, "There is no such product.");

    const std::string id = world.NewId("purchase");
    // The receiptId is left out, since only RecordDelivery sets it. The row is then read back, so
    // the answer shows what was stored.
    world.db.Run("INSERT INTO purchases (id, deviceId, store, sku, accountTag, state) VALUES (?, ?, ?, ?, ?, ?)",
                 {id, deviceId, store, order.Text("sku"), order.FilledText("accountTag"),
                  order.Flag("deferred") ? "deferred" : "open"});
    return JsonResponse(Describe(world, TransactionOf(world, deviceId, id)));
}

Response ListUnfinished(World& world, const Request& request, const std::string&) {
    const Json body = BodyOf(request);
    Json transactions = Json::Array();
    // Deferred purchases are listed along with open ones, so a client also sees those that still
    // wait for payment. They come in the order in which they were inserted.
    for (const Row& purchase :
         world.db.All("SELECT * FROM purchases WHERE deviceId = ? AND state != 'closed' ORDER BY rowid",
                      {Fields{body}.FilledText("deviceId")})) {
        transactions.Append(Describe(world, purchase));
    }
    return JsonResponse(Json::Object({{"transactions", transactions}}));
}

/// A transaction in any other state than `from` stays as it is, so a request may be repeated.
Response Advance(World& world, const Request& request, const char* from, const char* to) {
    const Json body = BodyOf(request);
    const std::string deviceId = Fields{body}.Text("deviceId");
    const std::string id = Fields{body}.Text("transactionId");
    // The old state is part of the condition, so the test and the change are one step. Confirming
    // a deferred purchase changes no row and answers with "deferred". An unknown transaction
    // changes no row either, and the lookup below then answers 404.
    world.db.Run("UPDATE purchases SET state = ? WHERE id = ? AND deviceId = ? AND state = ?",
                 {to, id, deviceId, from});
    return JsonResponse(Describe(world, TransactionOf(world, deviceId, id)));
}

Response PayDeferred(World& world, const Request& request, const std::string&) {
    return Advance(world, request, "deferred", "open");
}

Response Confirm(World& world, const Request& request, const std::string&) {
    return Advance(world, request, "open", "closed");
}

}  // namespace

// The id only finds the row; the whole receipt must then equal the one computed for it, so an
// altered store or payload fails. Writing the parsed JSON out again makes spacing irrelevant. A
// match says nothing about the state: deferred and closed purchases are returned too, and the row
// shows which it is.
std::optional<Row> VerifyStoreReceipt(World& world, const std::string& receipt) {
    const Json parsed = ParseJson(receipt);
    auto purchase = world.db.First("SELECT * FROM purchases WHERE id = ?", {Fields{parsed}.Text("TransactionID")});
    return purchase && SecretsEqual(parsed.ToString(), ReceiptOf(world, *purchase)) ? purchase : std::nullopt;
}

void RecordDelivery(World& world, const Row& purchase, const std::string& podReceiptId) {
    // For the other store, the state held by the given row is written back. The row must therefore
    // be fresh: one read as "open" before a confirmation would open the purchase again.
    const std::string state = purchase.Text("store") == GOOGLE_STORE ? "closed" : purchase.Text("state");
    world.db.Run("UPDATE purchases SET receiptId = ?, state = ? WHERE id = ?",
                 {podReceiptId, state, purchase.Text("id")});
}

void AddStoreRoutes(Router& router) {
    router.Add({"storeProducts", "GET", "/store/products", ListProducts});
    router.Add({"storePurchase", "POST", "/store/purchase", Purchase});
    router.Add({"storeTransactions", "POST", "/store/transactions", ListUnfinished});
    router.Add({"storePayDeferred", "POST", "/store/pay-deferred", PayDeferred});
    router.Add({"storeConfirm", "POST", "/store/confirm", Confirm});
}

}  // namespace tandor::sandbox
