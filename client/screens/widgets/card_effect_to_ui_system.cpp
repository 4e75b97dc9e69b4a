/*
 * Turns the effects of a card into rows of icon, description and number. GetEffectForUI fetches
 * the sprite database once and passes each effect through GetItem, which drops those that have
 * nothing to show. ValueText decides by effect type whether the number is a strength, a total or a
 * time.
 */
#include "client/screens/widgets/card_effect_to_ui_system.h"

#include <charconv>

#include "client/app/service_locator.h"
#include "client/content/sprites/sprite_database_manager.h"

namespace tandor {
namespace {

// Prints at most seven significant digits and drops trailing zeros, so 2.50 reads "2.5".
std::string Decimal(sim::Fixed value) {
    constexpr int SIGNIFICANT_DIGITS = 7;
    char text[32];
    return {text,
            std::to_chars(text, std::end(text), value.AsFloat(), std::chars_format::general, SIGNIFICANT_DIGITS).ptr};
}

std::optional<std::string> ValueText(const sim::CardEffectData& effect) {
    switch (effect.EffectType) {
        using enum sim::EEffectTypeBehavior;
        case Damage:
        case Heal:
        case Shield:
        case DebuffShield:
        case BurnBlock:
        case Steal:
        case StunCleanse:
        case OnGoingToDie: return Decimal(effect.Value);
        // A burn shows its total and not its rate: a value of 2 with a duration of 3 seconds reads
        // "6".
        case Burn: return Decimal(effect.Value * effect.BaseDurationInSeconds);
        case SpeedUp:
        case SlowDown:
        case Stun: return CardEffectToUISystem::FormatFP(effect.BaseDurationInSeconds.AsFloat()) + "s";
        case PulsesUp: return "+" + Decimal(effect.Value);
        default: return std::nullopt;
    }
}

}  // namespace

std::vector<CardEffectToUIItem> CardEffectToUISystem::GetEffectForUI(std::span<const sim::CardEffectData> effects) {
    const auto sprites = ServiceLocator::Get<SpriteDatabaseManager>();
    std::vector<CardEffectToUIItem> items;
    for (const sim::CardEffectData& effect : effects) {
        if (auto item = GetItem(effect, *sprites)) items.push_back(*std::move(item));
    }
    return items;
}

std::optional<CardEffectToUIItem> CardEffectToUISystem::GetItem(const sim::CardEffectData& effect,
                                                                const SpriteDatabaseManager& sprites) {
    const std::optional<std::string> value = ValueText(effect);
    if (effect.Description.empty() || !value) return std::nullopt;
    // The description doubles as the id of the sprite.
    return CardEffectToUIItem{sprites.GetSpriteById(effect.Description), effect.Description, *value};
}

std::string CardEffectToUISystem::FormatFP(float value) {
    // Only the fraction counts: 3.04 reads "3", while 2.97 has a fraction of 0.97 and keeps its
    // decimal.
    return value - std::trunc(value) < 0.05f ? ToText(RoundToInt(value)) : ToText(value, "n1");
}

}  // namespace tandor
