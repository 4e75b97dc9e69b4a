/*
 * Checks effect definitions, fills numbers into card texts and finds a card's effects. For a
 * description, each effect's value goes through ShownValue for its unit and then NumberText for
 * its decimals, while durations go to NumberText directly.
 */
#include "simulation/model/databases/card_data.h"

#include <cmath>

#include "platform/base/text.h"
#include "platform/sim/values/qstring64.h"
#include "platform/sim/values/sim_error.h"
#include "simulation/model/databases/find_first.h"

namespace tandor::sim {
namespace {

// Shows a decimal only where there is a fraction: 2.5 gives "2.5" and 3 gives "3".
std::string NumberText(double number) {
    return ToText(number, std::fmod(number, 1) > 0 ? "F1" : "F0");
}

/// Changes of speed are fractions, and are shown as percentages.
double ShownValue(const CardEffectData& effect) {
    using enum EEffectTypeBehavior;
    const float value = effect.Value.AsFloat();
    if (effect.EffectType != SpeedUp && effect.EffectType != SlowDown) return value;
    // Rounds to one decimal, so 0.125 becomes 12.5. Without this, a float product such as
    // 15.000001 would count as a fraction and show as "15.0".
    return std::nearbyint(static_cast<double>(value * 100) * 10) / 10;
}

}  // namespace

void CardEffectData::Validate() const {
    if (!QString64::CanHold(Id)) throw SimError(Format("The effect id '{0}' is longer than 31 characters", Id));
    // A value outside its enumeration has an empty name, which is how it is caught.
    for (const auto name :
         {EnumName(EffectType), EnumName(ApplicationType), EnumName(TargetType), EnumName(VFXTargetType)}) {
        if (name.empty()) throw SimError(Format("The effect '{0}' has an unknown type or target", Id));
    }
}

std::string CardData::Description() const {
    std::string text = DefaultDescription;
    for (std::size_t i = 0; i < CardEffects.size(); ++i) {
        // With a SpeedUp of 0.125 as effect 0, `!0` becomes 12.5.
        text = Replace(text, Format("!{0}", i), NumberText(ShownValue(CardEffects[i])));
        text = Replace(text, Format("!d{0}", i), NumberText(CardEffects[i].BaseDurationInSeconds.AsFloat()));
    }
    return text;
}

std::vector<std::string> CardData::EffectDescriptions() const {
    std::vector<std::string> texts;
    for (const CardEffectData& effect : CardEffects) {
        if (!effect.Description.empty()) texts.push_back(effect.Description);
    }
    return texts;
}

const CardEffectData* CardData::GetEffectData(EEffectTypeBehavior type) const {
    return FindFirst(CardEffects, &CardEffectData::EffectType, type);
}

const CardEffectData* CardData::GetEffectData(std::string_view id) const {
    return FindFirst(CardEffects, &CardEffectData::Id, id);
}

}  // namespace tandor::sim
