#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/backend/records/deck_data_object.h"
#include "client/backend/transport/base_rest_api.h"
#include "client/backend/transport/reply_callback.h"

namespace tandor {

/// Stores the player's custom decks.
class DeckRestAPI : public BaseRestAPI {
public:
    /// Calls back with the deck's id, which the backend assigns to a new deck.
    Task<> SubmitDeck(std::string endpoint, std::string playerId, DeckDataObject deck,
                      ReplyCallback<std::string> callback);
    Task<> GetDecks(std::string endpoint, std::string playerId, ReplyCallback<std::vector<DeckDataObject>> callback);
    /// A success may come without a deck.
    Task<> GetDeck(std::string endpoint, std::string playerId, std::string deckId,
                   ReplyCallback<std::optional<DeckDataObject>> callback);

    Task<> DeleteDeck(std::string endpoint, std::string playerId, std::string deckId, ReplyCallback<> callback);

    static void ReadSubmitDeck(const Exchange& exchange, const ReplyCallback<std::string>& callback);
    static void ReadDecks(const Exchange& exchange, const ReplyCallback<std::vector<DeckDataObject>>& callback);
    static void ReadDeck(const Exchange& exchange, const ReplyCallback<std::optional<DeckDataObject>>& callback);
    static void ReadDeleteDeck(const Exchange& exchange, const ReplyCallback<>& callback);
};

}  // namespace tandor
