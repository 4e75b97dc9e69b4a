/*
 * Checks that money and goods change hands once, whatever is lost, repeated or sent at the same
 * moment. An arena fee goes from payment through confirmation to a tournament, and a store
 * purchase from receipt through completion to a pod. The tests break in between those steps with
 * lost replies, restarts, duplicates and other players' ids, then compare balances and counts.
 * Confirmation of a payment depends on sandbox time, so box.Advance has to come before the payment
 * can be spent.
 */
#include <future>

#include "tests/sandbox/sandbox_test.h"

namespace tandor::test {
namespace {

class Money : public SandboxTest {
protected:
    // An empty transactionId suits the calls that start or look up a payment; creating the paid
    // tournament needs the id of a confirmed one.
    static Json Entry(const std::string& transactionId = "") {
        return {
            {"transactionId", transactionId}, {"arenaId", PAID_ARENA}, {"deckId", "alpha"}, {"deckSetup", {"nitro"}}};
    }

    // The purchase is tagged with Ann's wallet address whichever test makes it, so its receipt is
    // good for her and refused for Bob.
    Json Buy(const char* store, bool deferred = false) {
        return Read(Send("storePurchase", {{"deviceId", "phone"},
                                           {"store", store},
                                           {"sku", "tandor.pod.rare"},
                                           {"accountTag", ann.walletAddress},
                                           {"deferred", deferred}}));
    }

    static Json Completion(const Json& receipt, const char* serverSku = "rare_plus") {
        return {{"serverSku", serverSku}, {"receipt", receipt}};
    }

    size_t UnfinishedPurchases() {
        return Read(Send("storeTransactions", {{"deviceId", "phone"}}))["transactions"].size();
    }
};

TEST_F(Money, AFeeIsTakenOnceThroughLostRepliesAndRestarts) {
    EXPECT_EQ(Refused(ann, "createTournamentEndPoint", Entry()), ErrorCode::NoPayment);
    // The server does its work, but the client sees status 0 and can't tell. The restart then
    // shows that the work was stored and not merely held in memory.
    const auto loseReplyAndRestart = [&](const char* route, Json body) {
        body.update({{"playerId", ann.id}, {"walletAddress", ann.walletAddress}});
        box.Fail(route, Fault::LoseReply());
        EXPECT_EQ(Send(route, body, {{"Cookie", ann.cookie}}).status, 0);
        box.Restart();
    };

    loseReplyAndRestart("payWithTandorWalletEndPoint", Entry());
    EXPECT_EQ(Call(ann, "payWithTandorWalletEndPoint", Entry())["errorCode"], 109);
    // The reply with the transaction id was lost, so the client has to learn it here. Paying again
    // is no way out, as 109 reports the payment already made.
    Json payment = Ok(ann, "getPaymentEndPoint", Entry());
    const Json paidEntry = Entry(payment["order"]["transactionId"]);
    EXPECT_EQ(payment["status"], "pending");
    EXPECT_EQ(Refused(ann, "createTournamentEndPoint", paidEntry), ErrorCode::NoPayment);

    box.Advance(1);
    EXPECT_EQ(Ok(ann, "getPaymentEndPoint", Entry())["status"], "confirmed");
    EXPECT_EQ(Call(ann, "payWithTandorWalletEndPoint", Entry())["errorCode"], 109);
    EXPECT_EQ(Refused(bob, "createTournamentEndPoint", paidEntry), ErrorCode::NoPayment);

    loseReplyAndRestart("createTournamentEndPoint", paidEntry);
    // The repeated request returns the tournament that the lost one created. The payment is spent
    // by then, so it can't be found, nor can it open a second tournament after this one is quit.
    const Json id = Ok(ann, "createTournamentEndPoint", paidEntry)["tournamentId"];
    EXPECT_EQ(Refused(ann, "getPaymentEndPoint", Entry()), ErrorCode::NoPayment);
    EXPECT_EQ(Refused(ann, "payWithTandorWalletEndPoint", Entry()), ErrorCode::TournamentRunning);

    Ok(ann, "quitTournamentEndPoint", {{"tournamentId", id}});
    EXPECT_EQ(Refused(ann, "createTournamentEndPoint", paidEntry), ErrorCode::NoPayment);
    EXPECT_EQ(box.Tournaments(ann.id).size(), 1u);
    EXPECT_EQ(box.Balance(ann.id), WELCOME_GLIMS - FEE);
}

TEST_F(Money, OfSimultaneousPaymentsOnlyOneIsTaken) {
    std::vector<std::future<Json>> replies;
    for (int count = 0; count < 12; ++count) {
        // The futures are kept in a vector because the destructor of one from std::async waits for
        // its task; dropping them would send the payments one after another.
        replies.push_back(
            std::async(std::launch::async, [&] { return Call(ann, "payWithTandorWalletEndPoint", Entry()); }));
    }
    EXPECT_EQ(std::ranges::count_if(replies, [](auto& reply) { return reply.get().at("errorCode") == 0; }), 1);
    EXPECT_EQ(box.Balance(ann.id), WELCOME_GLIMS - FEE);
}

TEST_F(Money, TheExactFeeIsEnoughAndLessCostsNothing) {
    box.SetBalance(ann.id, FEE - 1);
    box.SetBalance(bob.id, FEE);
    EXPECT_EQ(Refused(ann, "payWithTandorWalletEndPoint", Entry()), ErrorCode::TooFewTokens);
    Ok(bob, "payWithTandorWalletEndPoint", Entry());
    EXPECT_EQ(box.CountPayments(ann.id), 0);
    EXPECT_EQ(Ok(ann, "getAccountInfoEndPoint")["glimsBalance"], FEE - 1);
    EXPECT_EQ(Ok(bob, "getAccountInfoEndPoint")["glimsBalance"], 0);
}

TEST_F(Money, AClaimCreditsOnceAndIsAllOrNothing) {
    const std::string rare = box.GrantPod(ann.id, "pod_rare");
    const std::string bobs = box.GrantPod(bob.id, "pod_epic");
    // One receipt of someone else's fails the whole claim, so the rare pod isn't credited either.
    // Ann's two receipts are this pod and one she had before.
    EXPECT_EQ(Refused(ann, "claimRewards", {{"receiptIds", Json::array({rare, bobs})}}), ErrorCode::NotFound);
    EXPECT_EQ(box.Balance(ann.id), WELCOME_GLIMS);
    EXPECT_EQ(Ok(ann, "getReceipts").size(), 2u);

    // The same receipt twice in one claim pays 25 once. Claiming it again later returns the same
    // reply, and the balance stays where it was.
    Json claimed = Ok(ann, "claimRewards", {{"receiptIds", Json::array({rare, rare})}});
    box.Advance(5);
    EXPECT_EQ(Ok(ann, "claimRewards", {{"receiptIds", {rare}}}), claimed);
    EXPECT_EQ(box.Balance(ann.id), WELCOME_GLIMS + 25);
    EXPECT_EQ(Ok(ann, "getReceipts").size(), 1u);

    Json packages = claimed[0]["rewardPackage"];
    ASSERT_EQ(packages.size(), 3u);
    EXPECT_EQ(packages[0]["amount"], 25);
    EXPECT_EQ(Ok(ann, "getRewardsList")["items"].size(), 3u);
    EXPECT_EQ(Ok(ann, "getReward", {{"rewardId", packages[1]["id"]}})["rewardPackage"]["rewardType"], "sft");
}

TEST_F(Money, APurchaseGivesOnePodInEitherStore) {
    // The number is how many purchases stay open after the backend has completed one. For
    // AppleAppStore it stays open until the device confirms it, for GooglePlay completion closes
    // it.
    for (const auto& [store, openAfterCompletion] : {std::pair{"AppleAppStore", 1u}, std::pair{"GooglePlay", 0u}}) {
        const size_t podsBefore = box.Pods(ann.id).size();
        Json purchase = Buy(store);
        box.Restart();
        EXPECT_EQ(UnfinishedPurchases(), 1u);

        const Json pod = Ok(ann, "completePurchaseEndPoint", Completion(purchase["receipt"]));
        EXPECT_EQ(UnfinishedPurchases(), openAfterCompletion);
        Read(Send("storeConfirm", {{"deviceId", "phone"}, {"transactionId", purchase["transactionId"]}}));
        EXPECT_EQ(UnfinishedPurchases(), 0u);

        // A client that repeats the completion gets the same pod back and not a second one.
        EXPECT_EQ(Ok(ann, "completePurchaseEndPoint", Completion(purchase["receipt"])), pod);
        EXPECT_EQ(box.Pods(ann.id).size(), podsBefore + 1);
        EXPECT_EQ(pod.at("receiptId"), box.Pods(ann.id).back().receiptId);
    }
}

TEST_F(Money, OnlyAPaidReceiptOfTheBuyerForThatProductIsHonoured) {
    Json purchase = Buy("GooglePlay", true);
    const Json receipt = purchase["receipt"];
    // The receipt of a deferred purchase is refused until it is paid. The same text is accepted at
    // the end, so none of the refusals uses it up.
    EXPECT_EQ(Refused(ann, "completePurchaseEndPoint", Completion(receipt)), ErrorCode::BadStoreReceipt);
    Read(Send("storePayDeferred", {{"deviceId", "phone"}, {"transactionId", purchase["transactionId"]}}));

    // From here each attempt changes one thing about a paid receipt: its payload, the product
    // claimed, or the player claiming it.
    Json forged = Json::parse(receipt.get<std::string>());
    forged["Payload"] = "AAAA";
    EXPECT_EQ(Refused(ann, "completePurchaseEndPoint", Completion(forged.dump())), ErrorCode::BadStoreReceipt);
    EXPECT_EQ(Refused(ann, "completePurchaseEndPoint", Completion(receipt, "epic_plus")), ErrorCode::BadStoreReceipt);
    EXPECT_EQ(Refused(bob, "completePurchaseEndPoint", Completion(receipt)), ErrorCode::BadStoreReceipt);

    // Switching off a shop entry after the payment doesn't stop the buyer from getting what was
    // paid for.
    box.SetSeed("/shop/0/enabled", "false");
    Ok(ann, "completePurchaseEndPoint", Completion(receipt));
}

}  // namespace
}  // namespace tandor::test
