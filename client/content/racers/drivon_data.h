#pragma once

#include <optional>

#include "client/content/racers/bot_data.h"
#include "platform/base/json.h"

namespace tandor {

/// The metadata of a racer's NFT, as it is received.
struct DrivonMetadata {
    std::string type, faction, background, series, cartridge_power;
    std::string face_type, face_material;
    std::string top_body_type, top_body_material;
    std::string bottom_body_type, bottom_body_material;
    std::string arms_type, arms_material;
    std::string shoulders_type, shoulders_material;
    std::string legs_type, legs_material;
    int kos = 0;
    int total_race_wins = 0;
    int total_races = 0;

    /// None for an NFT that is no racer.
    std::optional<BotType> TryGetRealType() const;
};
BOOST_DESCRIBE_STRUCT(DrivonMetadata, (),
                      (type, faction, background, series, cartridge_power, face_type, face_material, top_body_type,
                       top_body_material, bottom_body_type, bottom_body_material, arms_type, arms_material,
                       shoulders_type, shoulders_material, legs_type, legs_material, kos, total_race_wins, total_races))

/// One body part: a family code such as "KNG", and a material such as "Metal".
struct DrivonPart {
    std::string TraitType;
    std::string TraitMaterial;

    bool operator==(const DrivonPart&) const = default;

    static constexpr JsonKey JSON_KEYS[] = {{"TraitType", "type"}, {"TraitMaterial", "mat"}};
};
BOOST_DESCRIBE_STRUCT(DrivonPart, (), (TraitType, TraitMaterial))

/// A racer that is owned as an NFT, whose six parts change its stats.
struct DrivonData : BotData {
    using DrivonPart = tandor::DrivonPart;

    std::string rarity;
    std::string tokenAddress;
    std::string series;
    std::optional<DrivonMetadata> metadata;
    DrivonPart face, top_body, bottom_body, shoulders, arms, legs;
    int KOs = 0;
    int TotalRaces = 0;
    int TotalRaceWins = 0;

    void ConfigureAttributes(const DrivonAttributes& attributes) override;
};
BOOST_DESCRIBE_STRUCT(DrivonData, (BotData),
                      (rarity, tokenAddress, series, metadata, face, top_body, bottom_body, shoulders, arms, legs, KOs,
                       TotalRaces, TotalRaceWins))

/// Blanks are ignored, but letter case is not.
std::optional<BotType> ParseBotType(std::string_view text);

}  // namespace tandor
