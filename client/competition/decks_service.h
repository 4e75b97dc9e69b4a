#pragma once

#include <string_view>
#include <utility>

#include "client/competition/deck_view.h"
#include "platform/base/event.h"

namespace tandor {

class PlayerData;

/// Holds the built-in decks, the player's custom decks, and the one that they race with.
class DecksService {
public:
    /// Whether it worked, and why not.
    using Answer = Callback<bool, const std::string&>;

    static constexpr const char* LastSelectedDeckIDKey = "last-selected-deck-id";

    /// A card's number is its place in this list.
    static constexpr auto CardIdToIntId = std::to_array<std::string_view>({
        "antivirus",     "bass-bomb",     "chrono-blast", "dead-weight",   "death-screen", "digidrake",
        "disruptor",     "electro-punch", "firewall",     "homer",         "hyper-wings",  "lane-wipe",
        "life-beat",     "light-streak",  "mega-bug",     "multi-trap",    "nitro",        "pixel-wall",
        "poop-obstacle", "reflect",       "repair-kit",   "rocket-can",    "rumble-pack",  "safe-mode",
        "shield",        "shield-1",      "shield-2",     "shock-rocket",  "signal-boost", "slo-mo",
        "speed-2",       "speed-3",       "star-shot",    "thermo-shield", "time-trap",    "trippple-pulse",
        "trojan",        "voxel-wave",    "warp-speed",   "wormhole",
    });

    static constexpr auto CustomIconNames = std::to_array<std::string_view>({"custom1", "custom2", "custom3"});

    /// What is drawn behind each icon.
    static constexpr std::pair<std::string_view, Color> BGColors[] = {
        {"alpha", {0.9831223f, 237 / 255.0f, 225 / 255.0f, 1}},
        {"custom1", {0.9831223f, 237 / 255.0f, 225 / 255.0f, 1}},
        {"tek", Color::Hex(0xe7f1ec)},
        {"custom2", Color::Hex(0xe7f1ec)},
        {"styler", Color::Hex(0xe9dbdd)},
        {"custom3", Color::Hex(0xe9dbdd)},
    };

    /// What is drawn behind a card of each type.
    static constexpr std::pair<sim::ECardTypes, Color> CartTypeBgColors[] = {
        {sim::ECardTypes::Offensive, Color::Hex(0xff552b)},
        {sim::ECardTypes::Defensive, Color::Hex(0x0057ff)},
        {sim::ECardTypes::Remix, Color::Hex(0x9700ff)},
        {sim::ECardTypes::Special, Color::Hex(0xff00bd)},
    };

    /// The player chose a deck.
    static Event<SharedDeck>& SelectedDeckUpdated();
    /// A load ended, well or badly, or a deck was deleted.
    static Event<>& DecksUpdated();

    /// Reads the built-in decks the first time, and starts loading the custom ones.
    static void Init();

    static const DeckList& LocalDBDecks();
    /// Null until the first load has ended.
    static SharedDeck SelectedDeck();

    static bool CustomDecksLoaded();
    static bool DecksAreLoading();

    static int MaxCustomDecks();
    static int CardPerCustomDeck();
    /// Negative when the player has more than the limit.
    static int CustomDecksLeft();

    /// The custom decks, as far as they are loaded, and then the built-in ones.
    static DeckList GetPlayerDecks();
    /// The custom decks; or none, while the load that this starts is under way.
    static DeckList LoadDecks(bool force);

    /// Gives a new deck its id.
    static void SaveDeck(SharedDeck deck, Answer callback);
    static void DeleteDeck(SharedDeck deck, Answer callback);

    /// Remembers the choice for this account.
    static void UpdateSelectedDeck(SharedDeck deck);
    /// The remembered deck, or else the first.
    static SharedDeck LoadLastSelectedDeck();
    static std::string GetLastSelectedDeckIdKey();

    /// Gives a new record of the local player the selected deck's id and cards.
    static void FillLocalPlayerDeck(PlayerData& player);

    /// Selects a built-in deck at random.
    static void LoadAndSetGhostDeck();
    static void CleanUpCustomDecksOnLogout();

    /// Custom decks first.
    static void SortCachedDecks(DeckList& decks);
};

}  // namespace tandor
