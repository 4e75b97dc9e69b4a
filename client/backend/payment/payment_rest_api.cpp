/*
 * Settles an entry fee and reports the outcome through one callback. SendGLIMSTokens answers a
 * free arena directly and otherwise awaits the payer it was given. Pay is such a payer: it looks
 * for a confirmed payment, asks the backend to pay if it finds none, and then polls until the
 * payment is confirmed or the attempts run out. The requests go through CallAPIRoutine, which
 * judges the transport alone, so the error code inside the reply is checked by its callers.
 */
#include "client/backend/payment/payment_rest_api.h"

#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/settings/rest_api_settings.h"
#include "client/app/time/tandor_awaiter.h"
#include "client/backend/alert_constants.h"
#include "client/backend/payment/payment_requests.h"
#include "client/backend/transport/base_rest_api.h"
#include "platform/engine/http/http.h"

namespace tandor {
namespace {

constexpr const char* NOT_CONFIRMED =
    "The previous transaction was not completed due to an error with Solana. Please Try Again Later.";
constexpr const char* OUT_OF_TIME =
    "There was a problem authenticating the transaction with Solana under the time limit. Please try again later.";

const RestApitSettingsScriptableObject& Endpoints() {
    return RestApitSettingsScriptableObject::Get();
}

}  // namespace

Task<> PaymentRestAPI::SendGLIMSTokens(bool isFreeToPlay, DeckDataObject deck, std::string arenaId, Payer payer,
                                       PaymentCallback paymentCallback) {
    // The member serves the free path through OnPaymentSucceeded. The paid path answers through
    // its own parameter, because another call may replace the member while this one is suspended.
    _paymentCallback = paymentCallback;
    if (isFreeToPlay) co_return OnPaymentSucceeded({});

    // Starts as a failure, so a payer that throws before the assignment still leads to an answer,
    // with the default message.
    Response result{false, AlertConstants::DefaultErrorMessage};
    try {
        result = co_await payer(arenaId, deck);
    } catch (const std::exception& error) {
        Log::Error("The payment failed with error {0}", error.what());
    }
    // Success fills both flags, so a tournament is opened exactly when the fee was paid. The
    // payment is passed on only then.
    Answer(paymentCallback, result.Success, result.Success, result.Message,
           result.Success ? std::optional(result.Data) : std::nullopt);
}

void PaymentRestAPI::OnPaymentSucceeded(const PaymentData& paymentData) {
    // The exchange empties the member before the callback runs, so a callback that starts another
    // payment does not have its new callback wiped afterwards.
    Answer(std::exchange(_paymentCallback, nullptr), true, true, "success", paymentData);
}

Task<PaymentRestAPI::Response> PaymentRestAPI::Pay(std::string arenaId, DeckDataObject deck) {
    // A copy, so that key and token stay the same across the awaits below even if the current
    // record is changed meanwhile.
    const CustodialWallet payer = *CustodialWalletServicesManager::CustodialWallet();
    const PayWithTandorWalletRequest request{{payer.PlayfabId(), payer.PubKey(), arenaId}, deck.id, deck.CardIds()};

    // Reading first keeps a repeated call from paying twice: a confirmed payment ends the method
    // here, and any other outcome goes on to the pay request.
    const Response existing = co_await GetPayment(payer.PlayfabId(), payer.PubKey(), payer.TndToken(), arenaId);
    if (existing.Success) co_return existing;

    const auto call = co_await CallAPIRoutine(WriteJson(request), Endpoints().PayWithTandorWalletEndPoint(),
                                              payer.PubKey(), payer.TndToken());
    if (!call.Success) co_return {false, call.Message};

    const auto reply = ServerResponseTyped<PayWithTandorWalletResponse>::Deserialize(call.Data);
    // Code 0 and code 109 both lead to the polling below, since in either case a payment exists to
    // wait for. Any other code ends here with a message.
    if (reply.errorCode != 0) {
        Log::Error("OnPayWithTandorWalletSuccess:: FAILED{0}", reply.description);
        if (reply.errorCode == UNREADABLE_REPLY) co_return {false, AlertConstants::DefaultErrorMessage};
        if (reply.errorCode != UNUSED_ARENA_PAYMENT_ERROR_CODE) co_return {false, reply.description};
        Log::Info("Unused payment found, process it {0}", call.Data);
    }
    co_return co_await ProcessPaymentsRequests(payer.PlayfabId(), payer.PubKey(), payer.TndToken(), arenaId);
}

Task<PaymentRestAPI::Response> PaymentRestAPI::GetPayment(std::string playfabId, std::string publicKey,
                                                          std::string tndToken, std::string arenaId) {
    const GetPaymentRequest request{playfabId, publicKey, arenaId};
    co_return ReadPayment(
        co_await CallAPIRoutine(WriteJson(request), Endpoints().GetPaymentEndPoint(), publicKey, tndToken));
}

// Fails in three stages: no delivery, an error code or missing data, and a payment that is not
// confirmed or has no order. A reply with status "confirmed" but no order therefore still gives
// NOT_CONFIRMED.
PaymentRestAPI::Response PaymentRestAPI::ReadPayment(const GenericAsyncResponse<std::string>& call) {
    if (!call.Success) return {false, call.Message};

    const auto reply = ServerResponseTyped<PaymentData>::Deserialize(call.Data);
    if (reply.errorCode != 0 || !reply.data) {
        return {false, Format("There was an error connecting with the server. ERROR {0}", call)};
    }
    if (reply.data->status != PaymentData::STATUS_CONFIRMED || !reply.data->order) {
        Log::Info("OnGetPaymentSuccess:: PaymentStatus.Failed: {0}", reply.data->status);
        return {false, NOT_CONFIRMED};
    }
    Log::Info("GetPayment: payment found. Transaction Id={0}", reply.data->TransactionId());
    return {true, "", *reply.data};
}

Task<PaymentRestAPI::Response> PaymentRestAPI::ProcessPaymentsRequests(std::string playfabId, std::string publicKey,
                                                                       std::string tndToken, std::string arenaId) {
    for (int attempts = 0; attempts < MAX_GET_PAYMENT_ATTEMPTS; ++attempts) {
        // The wait comes before the read, so 30 attempts take at least 30 seconds plus the time of
        // the requests. A failed read, even one the network caused, just uses up an attempt, and
        // its message is dropped in favour of OUT_OF_TIME.
        co_await TandorAwaiter::DelayAsync(TandorAwaiter::OneSecondDelay);
        const Response payment = co_await GetPayment(playfabId, publicKey, tndToken, arenaId);
        if (payment.Success) co_return payment;
    }
    co_return {false, OUT_OF_TIME};
}

Task<GenericAsyncResponse<std::string>> PaymentRestAPI::CallAPIRoutine(std::string payload, std::string endPointPath,
                                                                       std::string publicKey, std::string tndToken) {
    // The path is appended as it is, so any slash between the two must come from one of them.
    HttpRequest request{.url = BaseRestAPI::APIUrl() + endPointPath,
                        .method = BaseRestAPI::POST,
                        .headers = {{"Content-Type", "application/json"}, {"credentials", "include"}},
                        .body = payload};
    // An empty key or token leaves its header out instead of sending it blank.
    if (!publicKey.empty()) request.headers.push_back({"x-tnd-pubkey", publicKey});
    if (!tndToken.empty()) request.headers.push_back({"Cookie", tndToken});

    const HttpResponse response = co_await Http::Send(request);
    if (!response.Succeeded()) co_return {false, response.error, response.error};
    co_return {true, "", response.body};
}

}  // namespace tandor
