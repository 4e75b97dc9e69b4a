#pragma once

#include <string>
#include <vector>

#include "platform/sim/asset_database.h"
#include "platform/sim/values/frame_rng.h"

namespace tandor::sim {

/// The built-in decks.
struct DeckDatabase : SimAsset {
    static constexpr std::uint32_t HANDLE_SEED = 73;

    /// A deck's cards, by text id and by number.
    struct DeckData {
        std::string Id;
        std::string DisplayName;
        std::vector<std::string> CardIds;
        std::vector<std::int32_t> CardIntIds;
    };

    std::vector<DeckData> DeckDatas;

    static DeckData GetDeckWithCardsInfo(const std::vector<std::int32_t>& ids);
    static DeckData GetDeckWithCardsInfo(std::string id, std::string name, const std::vector<std::int32_t>& ids);

    /// Throws `SimError` when there are no decks.
    const DeckData& GetRandomDeckInfo(FrameRng rng) const;

    /// Falls back to the first deck with a warning, and throws `SimError` when there is none.
    const DeckData& GetDeckInfo(std::string_view deckId) const;

private:
    void RequireDecks() const;
};

}  // namespace tandor::sim
