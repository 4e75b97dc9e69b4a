#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/backend/records/deck_data_object.h"
#include "client/backend/transport/base_rest_api.h"
#include "client/backend/transport/reply_callback.h"

namespace tandor {

class DeckView;

/// Stores the player's custom decks.
class DeckRestAPI : public BaseRestAPI {
public:
    /// Calls back with the deck's id, which the backend assigns to a new deck.
    Task<> SubmitDeck(std::string endpoint, std::string playerId, DeckDataObject deck,
                      ReplyCallback<std::string> callback);
    Task<> GetDecks(std::string endpoint, std::string playerId,
                    ReplyCallback<std::vector<std::shared_ptr<DeckView>>> callback);

    /// A success may come without a deck.
    Task<> GetDeck(std::string endpoint, std::string playerId, std::string deckId,
                   ReplyCallback<std::shared_ptr<DeckView>> callback);
    Task<> DeleteDeck(std::string endpoint, std::string playerId, std::string deckId, ReplyCallback<> callback);
};

DeckDataObject ToDataObject(const DeckView& deck);

}  // namespace tandor
