/*
 * Sends deck requests and hands each outcome to the caller's callback. Each public method
 * serializes its request, awaits the shared transport, and passes the finished exchange to its
 * static Read counterpart, which checks the reply, logs it and calls back. Failures reach the
 * caller through the callback's success flag and message.
 */
#include "client/backend/player/deck_rest_api.h"

namespace tandor {
namespace {

struct SubmitDeckRequest {
    // Repeats the id that the deck itself carries; SubmitDeck fills both from the same deck.
    std::string deckId;
    std::string playerId;
    DeckDataObject deckDataObject;
};
BOOST_DESCRIBE_STRUCT(SubmitDeckRequest, (), (deckId, playerId, deckDataObject))

struct GetDeckRequest {
    std::string playerId;
    std::string deckId;
};
BOOST_DESCRIBE_STRUCT(GetDeckRequest, (), (playerId, deckId))

using DeleteDeckRequest = GetDeckRequest;

/// Logs the outcome, and gives the message for the callback.
template <class T>
std::string Report(const std::string& operation, const BackendReply<T>& reply) {
    // The numbered placeholders are left for the reply to fill in, so they must survive the
    // concatenation. The operation name is joined in front and should hold no braces of its own.
    reply.LogAnswer(operation + " successfully done: {0}", operation + " NOT done: {0}");
    return reply.Message(operation + " successfully done", operation + " NOT done, errorCode={1}");
}

}  // namespace

Task<> DeckRestAPI::SubmitDeck(std::string endpoint, std::string playerId, DeckDataObject deck,
                               ReplyCallback<std::string> callback) {
    // The callback is a by-value parameter, so it lives in the coroutine's frame and outlasts the
    // wait for the reply.
    ReadSubmitDeck(
        co_await CallAPIQuietly(WriteJsonWithoutNulls(SubmitDeckRequest{deck.id, playerId, deck}), endpoint, POST),
        callback);
}

Task<> DeckRestAPI::GetDecks(std::string endpoint, std::string playerId,
                             ReplyCallback<std::vector<DeckDataObject>> callback) {
    // Listing shares the request type of a single deck, with deckId left empty.
    ReadDecks(co_await CallAPIQuietly(WriteJsonWithoutNulls(GetDeckRequest{playerId}), endpoint, POST), callback);
}

Task<> DeckRestAPI::GetDeck(std::string endpoint, std::string playerId, std::string deckId,
                            ReplyCallback<std::optional<DeckDataObject>> callback) {
    ReadDeck(co_await CallAPIQuietly(WriteJsonWithoutNulls(GetDeckRequest{playerId, deckId}), endpoint, POST),
             callback);
}

Task<> DeckRestAPI::DeleteDeck(std::string endpoint, std::string playerId, std::string deckId,
                               ReplyCallback<> callback) {
    ReadDeleteDeck(co_await CallAPIQuietly(WriteJsonWithoutNulls(DeleteDeckRequest{playerId, deckId}), endpoint, POST),
                   callback);
}

void DeckRestAPI::ReadSubmitDeck(const Exchange& exchange, const ReplyCallback<std::string>& callback) {
    auto reply = BackendReply<DeckDataObject>::Read(exchange);
    reply.RequireErrorCode();
    reply.LogAnswer("{0}", "{0}", "{0}");
    // The message depends on how far the exchange got: the backend's description if a reply
    // arrived, and the transport's error if not.
    if (!reply.Succeeded())
        return Answer(callback, false, reply.delivered ? reply.description : reply.transportError, "");
    // A success without data still counts as one, and gives an empty id.
    Answer(callback, true, "Submit Deck successfully done", reply.data ? reply.data->id : "");
}

void DeckRestAPI::ReadDecks(const Exchange& exchange, const ReplyCallback<std::vector<DeckDataObject>>& callback) {
    auto reply = BackendReply<ItemList<DeckDataObject>>::Read(exchange);
    // Stands in its own statement because C++ does not fix the order in which arguments are
    // evaluated. Inside the Answer call, the success flag could be read before the items were
    // required.
    const std::vector<DeckDataObject> decks = RequireItems(reply);
    Answer(callback, reply.Succeeded(), Report("DoGetDecksEndPointAsync", reply), decks);
}

void DeckRestAPI::ReadDeck(const Exchange& exchange, const ReplyCallback<std::optional<DeckDataObject>>& callback) {
    auto reply = BackendReply<DeckDataObject>::Read(exchange);
    reply.RequireErrorCode();
    // Success and deck are judged separately: an accepted reply without data reports success with
    // no deck, and a failed one never passes on data it may hold.
    Answer(callback, reply.Succeeded(), Report("DoGetDeckEndPointAsync", reply),
           reply.SucceededWithData() ? reply.data : std::nullopt);
}

void DeckRestAPI::ReadDeleteDeck(const Exchange& exchange, const ReplyCallback<>& callback) {
    // Reads the data as plain Json, since the callback takes only the success flag and the
    // message.
    auto reply = BackendReply<Json>::Read(exchange);
    reply.RequireErrorCode();
    Answer(callback, reply.Succeeded(), Report("DoDeleteDeckEndPointAsync", reply));
}

}  // namespace tandor
