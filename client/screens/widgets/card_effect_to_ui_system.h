#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/ui/drawing/sprite.h"
#include "simulation/model/databases/card_data.h"

namespace tandor {

class SpriteDatabaseManager;

/// One effect of a card, as its face shows it.
struct CardEffectToUIItem {
    ui::Sprite sprite;
    std::string description;
    std::string value;
};

/// Sums a card's effects up as icons and numbers.
class CardEffectToUISystem {
public:
    static std::vector<CardEffectToUIItem> GetEffectForUI(std::span<const sim::CardEffectData> effects);

    /// None for an effect without a description, or of a type that has no number to show.
    static std::optional<CardEffectToUIItem> GetItem(const sim::CardEffectData& effect,
                                                     const SpriteDatabaseManager& sprites);

    /// A whole number for a value that is just above one, and one decimal otherwise.
    static std::string FormatFP(float value);
};

}  // namespace tandor
