/*
 * Holds the action log's shipped verbs and icons in one table and derives the rest from it.
 * ShippedVerbs copies the verbs into the config's default rows, GetActionLogsEffects turns the
 * config's rows into a map for lookup, and AddEffectSprites registers the icons.
 */
#include "client/race_view/hud/log/action_logs_config.h"

#include <stdexcept>

#include "platform/base/text.h"
#include "platform/engine/text/sprite_sheets.h"

namespace tandor {
namespace {

/// The verb and the icon of an effect.
struct EffectWords {
    sim::EEffectTypeBehavior type;
    const char* verb;
    bool hurts;
    const char* icon;
    Color color;
};

using enum sim::EEffectTypeBehavior;

// One row per type: a second row for a type would make GetActionLogsEffects throw.
constexpr EffectWords EFFECTS[] = {
    {Damage, "hit", true, "sword", theme::Red},
    {ArmorDamage, "hit", true, "sword", theme::Amber},
    {AOERayEffect, "hit", true, "sword", theme::Red},
    {AOEConeEffect, "hit", true, "sword", theme::Red},
    {CollisionEffect, "rammed", true, "sword", theme::Red},
    {SlowDown, "slowed", true, "timer-sand", theme::Violet},
    {Stun, "stunned", true, "flash", theme::Amber},
    {Burn, "burned", true, "fire", theme::Red},
    {PulsesDown, "drained", true, "battery-alert", theme::Amber},
    {Steal, "robbed", true, "cards", theme::Violet},
    {CoverUI, "blinded", true, "eye-off", theme::Violet},
    {Shield, "shielded", false, "shield", theme::Cyan},
    {Armor, "shielded", false, "shield", theme::Amber},
    {DebuffShield, "deflected", false, "security", theme::Cyan},
    {BurnBlock, "deflected", false, "water", theme::Cyan},
    {StunCleanse, "deflected", false, "auto-fix", theme::Green},
};

}  // namespace

std::vector<EffectBehaviourLogItemConfig> ActionLogsConfig::ShippedVerbs() {
    std::vector<EffectBehaviourLogItemConfig> rows;
    for (const EffectWords& effect : EFFECTS) rows.push_back({effect.type, {effect.verb, effect.hurts}});
    return rows;
}

// Each channel runs from 0 to 1 and becomes two digits, so (1, 0.5, 0, 1) gives FF8000FF. A value
// well above 1 would give three digits and spoil the format.
std::string ActionLogsConfig::HexaString(Color color) {
    std::string digits;
    for (const float channel : {color.r, color.g, color.b, color.a}) digits += ToText(RoundToInt(channel * 255), "X2");
    return digits;
}

ActionLogsConfig::Verbs ActionLogsConfig::GetActionLogsEffects() const {
    Verbs verbs;
    for (const auto& [type, item] : effectBehaviourLogConfigs) {
        // For a repeated type emplace keeps the first entry and returns false.
        if (verbs.emplace(type, item).second) continue;
        throw std::invalid_argument(
            "[ActionLogsConfig]::GetActionLogsEffects() => Duplicated key in Effect Behaviour Log Config");
    }
    return verbs;
}

void ActionLogsConfig::AddEffectSprites() {
    if (FindSprite(EFFECTS_SHEET, std::size_t{0})) return;

    // A reaction is no effect type and has no row in the table, so its icon is added by hand.
    std::vector<InlineSprite> sprites{{.name = "Reaction", .icon = "sync-alert", .color = theme::Violet}};
    for (const EffectWords& effect : EFFECTS) {
        sprites.push_back({.name = ToText(effect.type), .icon = effect.icon, .color = effect.color});
    }
    // Both sheets get the same sprites. This call must copy the list, since the next one moves it
    // away.
    AddSprites(DEFAULT_SPRITE_SHEET, sprites);
    AddSprites(EFFECTS_SHEET, std::move(sprites));
}

}  // namespace tandor
