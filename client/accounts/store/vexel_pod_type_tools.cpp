/*
 * Converts rarities to their words and back by exact matches; the four words survive a round trip,
 * while "ERROR" comes back as `Common`.
 */
#include "client/accounts/store/vexel_pod_type_tools.h"

namespace tandor {

std::string VexelPodTypeTools::VexelPodTypeToString(VexelPodRarity rarity) {
    switch (rarity) {
        case VexelPodRarity::Common: return "common";
        case VexelPodRarity::Rare: return "rare";
        case VexelPodRarity::Legendary: return "legendary";
        case VexelPodRarity::Epic: return "epic";
    }
    return "ERROR";
}

VexelPodRarity VexelPodTypeTools::FromRarityString(std::string_view text) {
    if (text == "rare") return VexelPodRarity::Rare;
    if (text == "legendary") return VexelPodRarity::Legendary;
    if (text == "epic") return VexelPodRarity::Epic;
    // "common" has no test of its own and lands here with the unknown words, so a caller cannot
    // tell the two apart.
    return VexelPodRarity::Common;
}

}  // namespace tandor
