#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/backend/records/deck_data_object.h"
#include "platform/engine/math.h"
#include "simulation/model/databases/card_data.h"
#include "simulation/model/databases/deck_database.h"

namespace tandor {
namespace ui {
class Sprite;
}

class DeckView;

/// Decks are shared: the selected one is a record of the store's lists, and the builder edits a `Clone`.
using SharedDeck = std::shared_ptr<DeckView>;
using DeckList = std::vector<SharedDeck>;

/// One deck of cards, built in or made by the player.
class DeckView {
public:
    /// The sum that reaches the rim of the radar chart.
    static constexpr float RadarChartMaxValue = 60;

    /// Empty for a custom deck that was never saved.
    std::string Id;
    std::string IconId;
    std::string FactionId;
    std::string DisplayName;

    /// The same cards twice: the backend knows them by text, the simulation by number.
    std::vector<std::string> CardIds;
    std::vector<int> CardIntIds;

    /// True for a built-in deck.
    bool NoneMutable = false;

    static SharedDeck Parse(const sim::DeckDatabase::DeckData& record);
    static SharedDeck Parse(const DeckDataObject& dto);
    /// A placeholder without cards.
    static SharedDeck Parse();

    /// The copy can always be edited.
    SharedDeck Clone() const;

    /// Fills whichever list of cards is empty from the other, and gives the deck an icon.
    DeckView& ProcessDeck();

    void AddCard(const sim::CardData& card);
    void RemoveCard(const sim::CardData& card);
    void RemoveAllCards();

    /// Leaves out what the card database does not hold.
    std::vector<sim::CardData> Cards() const;

    int Offense() const { return Sum(&sim::CardData::offense); }
    int Defense() const { return Sum(&sim::CardData::defense); }
    int Tactics() const { return Sum(&sim::CardData::tactics); }
    int Speed() const { return Sum(&sim::CardData::speed); }

    /// Tactics, offense, speed and defense as shares of the radar chart, which they may exceed.
    std::array<float, 4> Statistics() const;

    ui::Sprite IconSprite() const;
    Color BGColor() const;
    bool Mutable() const { return !NoneMutable; }

    /// Whether a deck is built in makes no difference.
    bool operator==(const DeckView& other) const;
    /// Equal decks hash equally.
    std::size_t GetHashCode() const;

private:
    /// A deck read from the backend has no numbers until it has cards; only a list of numbers that was given, empty
    /// or not, can be found wanting.
    DeckView& ProcessDeck(bool cardIntIdsGiven);

    int Sum(std::int32_t sim::CardData::* value) const;
};

/// The deck as the backend stores it and enters arenas with.
DeckDataObject ToDataObject(const DeckView& deck);

}  // namespace tandor
