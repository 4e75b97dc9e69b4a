/*
 * Holds the family codes and material names as compile-time text, groups them into lists, and
 * derives a rarity from a material by searching those lists. The names have to be declared before
 * the lists that use them.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace tandor {

/// The traits and materials that a racer's parts can have.
struct DrivonConstants {
    static constexpr std::string_view BOT_KNG = "KNG";
    static constexpr std::string_view BOT_FINK = "FINK";
    static constexpr std::string_view BOT_LZRD = "LZRD";
    static constexpr std::string_view BOT_MNSTR = "MNSTR";
    static constexpr std::string_view BOT_GRNT = "GRNT";
    static constexpr std::string_view BOT_SLUG = "SLUG";
    static constexpr std::string_view BOT_WZRD = "WZRD";
    static constexpr std::string_view BOT_HUNTR = "HUNTR";
    static constexpr std::string_view BOT_STREET = "STREET";

    static constexpr std::string_view MATERIAL_OG = "OG";
    static constexpr std::string_view MATERIAL_ODD = "Odd";
    static constexpr std::string_view MATERIAL_OG_CUSTOM = "OG Custom";
    static constexpr std::string_view MATERIAL_SYNTH = "Synth";
    static constexpr std::string_view MATERIAL_METAL = "Metal";
    static constexpr std::string_view MATERIAL_VEXEL = "Vexel";
    static constexpr std::string_view MATERIAL_UNIQUE = "Unique";
    static constexpr std::string_view MATERIAL_GOLD = "Gold";
    static constexpr std::string_view MATERIAL_GREENPHITE = "Greenphite";
    static constexpr std::string_view MATERIAL_CANDY = "Candy";

    // GetRarity searches the lists from common to legendary and takes the first hit, so a material
    // that is put in two of them counts as the more common one.
    static constexpr std::array RARITY_COMMON{MATERIAL_OG, MATERIAL_ODD, MATERIAL_OG_CUSTOM};
    static constexpr std::array RARITY_RARE{MATERIAL_SYNTH};
    static constexpr std::array RARITY_EPIC{MATERIAL_METAL};
    static constexpr std::array RARITY_LEGENDARY{MATERIAL_VEXEL};
    static constexpr std::array RARITY_UNIQUE{MATERIAL_UNIQUE};

    static constexpr std::array BOT_TYPES_MUTANT{BOT_KNG, BOT_FINK, BOT_LZRD, BOT_MNSTR};
    static constexpr std::array BOT_TYPES_MECHA{BOT_GRNT, BOT_SLUG, BOT_WZRD, BOT_HUNTR};
    static constexpr std::array BOT_TYPES_STREET{BOT_STREET};

    // The materials of the rarity lists together, from common to unique.
    static constexpr std::array BOT_MATERIALS{MATERIAL_OG,    MATERIAL_ODD,   MATERIAL_OG_CUSTOM, MATERIAL_SYNTH,
                                              MATERIAL_METAL, MATERIAL_VEXEL, MATERIAL_UNIQUE};
    // Only OG is shared with the list above. The other three are in no rarity list, so GetRarity
    // gives "unique" for them.
    static constexpr std::array BOT_STREET_MATERIALS{MATERIAL_OG, MATERIAL_GOLD, MATERIAL_GREENPHITE, MATERIAL_CANDY};

    static constexpr std::string_view GetRarity(std::string_view material) {
        // Generic, because arrays of different lengths are different types. The match is exact,
        // including letter case.
        const auto isIn = [&](const auto& list) { return std::ranges::find(list, material) != list.end(); };
        if (isIn(RARITY_COMMON)) return "common";
        if (isIn(RARITY_RARE)) return "rare";
        if (isIn(RARITY_EPIC)) return "epic";
        if (isIn(RARITY_LEGENDARY)) return "legendary";
        // Whatever matched nothing ends here: "Unique" itself, but also "Gold", "metal" in lower
        // case or an empty text.
        return "unique";
    }
};

}  // namespace tandor
