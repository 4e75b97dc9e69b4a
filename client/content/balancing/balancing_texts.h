#pragma once

#include <string>

namespace tandor {

/// The texts of the eight balancing files.
struct BalancingTexts {
    std::string cards;
    std::string cardEffects;
    std::string decks;
    std::string initialEffects;
    std::string constants;
    std::string slipstream;
    std::string cardPriorities;
    std::string drivonsAttributes;

    /// Reads a folder laid out like assets/balancing. Throws, naming the file, when one is missing.
    static BalancingTexts FromFolder(const std::string& folder);
};

}  // namespace tandor
