#pragma once

#include "client/backend/records/region_latency.h"
#include "client/content/racers/drivon_data.h"

namespace tandor {

/// An NFT racer as it travels in a ticket. Its stats do not travel: each client computes them from the parts.
struct DrivonDataWrapperForMatchmaking {
    std::string id, faction, name, imageUri, type, rarity, tokenAddress, series;
    DrivonPart face, top_body, bottom_body, shoulders, arms, legs;

    static DrivonDataWrapperForMatchmaking WrapDrivonData(const DrivonData& drivon);
    DrivonData GetDrivonData() const;

    static constexpr JsonKey JSON_KEYS[] = {
        {"faction", "fa"},      {"name", "na"},   {"imageUri", "iu"}, {"type", "ty"},      {"rarity", "r"},
        {"tokenAddress", "ta"}, {"series", "se"}, {"face", "f"},      {"top_body", "t_b"}, {"bottom_body", "b_b"},
        {"shoulders", "sh"},    {"arms", "a"},    {"legs", "l"}};
};
BOOST_DESCRIBE_STRUCT(DrivonDataWrapperForMatchmaking, (),
                      (id, faction, name, imageUri, type, rarity, tokenAddress, series, face, top_body, bottom_body,
                       shoulders, arms, legs))

/// What a ticket says of its player. The other members of the match receive it. A text that is not set is written as
/// null: the mask when the player has chosen none, the deck's texts when no deck is selected.
struct CreateMatchmakingTicketDataObject {
    int mmr = 0;
    std::optional<std::vector<RegionLatency>> regions;
    std::optional<std::string> mask;
    std::string name;
    std::string pubKey;
    std::string playfabId;
    std::optional<std::string> deckId;
    std::optional<DrivonDataWrapperForMatchmaking> bot;
    std::optional<std::string> deckIconId;
    std::vector<int> deckCardsData;

    static constexpr JsonKey JSON_KEYS[] = {
        {"playfabId", "pi"}, {"deckId", "di"}, {"deckIconId", "dii"}, {"deckCardsData", "dcd"}};
};
BOOST_DESCRIBE_STRUCT(CreateMatchmakingTicketDataObject, (),
                      (mmr, regions, mask, name, pubKey, playfabId, deckId, bot, deckIconId, deckCardsData))

}  // namespace tandor
