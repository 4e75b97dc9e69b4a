/*
 * Stores decks as JSON documents in one table and serves the calls that save, list, fetch and
 * delete them. A submitted deck is rebuilt from known fields, given its id, measured and written,
 * and later reads parse that stored text. Calls that name an existing deck find it through
 * OwnDeck, which ties the id to the signed-in player.
 */
#include "sandbox/backend/api.h"
#include "sandbox/routes.h"

namespace tandor::sandbox {
namespace {

/// The client keeps three decks of ten cards, with names of at most 24 letters.
constexpr int64_t MAX_DECKS = 20;
constexpr std::size_t MAX_DECK_BYTES = 4096;

// Copies just the fields named here, so whatever else the client sends is not stored; of a card
// only the id is kept.
Json ReadDeck(const Fields& deck) {
    Json cards = Json::Array();
    for (const Json& card : deck.List("cards").Items())
        cards.Append(Json::Object({{"id", Fields{card}.FilledText("id")}}));
    return Json::Object({
        {"id", deck.Text("id")},
        {"deckName", deck.Text("deckName")},
        {"iconId", deck.Text("iconId")},
        {"factionId", deck.Text("factionId")},
        {"cards", cards},
    });
}

Row OwnDeck(const Call& call) {
    return Found(call.world.db.First("SELECT * FROM decks WHERE id = ? AND playerId = ?",
                                     {call.body.Text("deckId"), call.player.id}),
                 ErrorCode::NotFound, "You have no such deck.");
}

Json SubmitDeck(Call& call) {
    Json deck = ReadDeck(call.body.Object("deckDataObject"));
    const std::string sentId = call.body.Text("deckId");
    // A new deck has an empty id in both places, which passes as equal.
    if (deck["id"] != sentId) throw HttpError(400, "The request and its deck have different ids.");

    // Only a new deck counts against the limit, so a player with 20 decks can still change one.
    if (sentId.empty()) {
        Require(call.world.db.Number("SELECT COUNT(*) FROM decks WHERE playerId = ?", {call.player.id}) < MAX_DECKS,
                ErrorCode::TooMany, "You have as many decks as can be kept.");
    }
    // OwnDeck refuses an id that is not the player's, so a client can neither choose an id nor
    // overwrite another player's deck.
    const std::string id = sentId.empty() ? call.world.NewId("deck") : OwnDeck(call).Text("id");
    deck.Set("id", id);
    // Measured after the id is set, because the id is part of the stored text.
    Require(deck.ToString().size() <= MAX_DECK_BYTES, ErrorCode::TooLarge, "The deck is too large to be kept.");
    // A conflict replaces only the document, so the row keeps its rowid and the deck its place in
    // GetDecks.
    call.world.db.Run("INSERT INTO decks VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET document = ?3",
                      {id, call.player.id, deck.ToString()});
    return deck;
}

Json GetDecks(Call& call) {
    Json decks = Json::Array();
    for (const Row& row :
         call.world.db.All("SELECT * FROM decks WHERE playerId = ? ORDER BY rowid", {call.player.id})) {
        decks.Append(ParseJson(row.Text("document")));
    }
    return Json::Object({{"items", decks}});
}

Json GetDeck(Call& call) {
    return ParseJson(OwnDeck(call).Text("document"));
}

Json DeleteDeck(Call& call) {
    call.world.db.Run("DELETE FROM decks WHERE id = ?", {OwnDeck(call).Text("id")});
    return Json::Object();
}

}  // namespace

void AddDeckOperations(Api& api) {
    api.Post("submitDeck", Access::Player, SubmitDeck);
    api.Post("getDecks", Access::Player, GetDecks);
    api.Post("getDeck", Access::Player, GetDeck);
    api.Post("deleteDeck", Access::Player, DeleteDeck);
}

}  // namespace tandor::sandbox
