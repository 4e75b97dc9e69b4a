/*
 * Computes an owned racer's scores by adding the effects of its six parts to the default scores,
 * and leaves the lookup of the stats to SetStats.
 */
#include "client/content/racers/drivon_data.h"

#include <algorithm>

#include "platform/base/log.h"

namespace tandor {

std::optional<BotType> ParseBotType(std::string_view text) {
    return EnumFromName<BotType>(Replace(text, " ", ""));
}

std::optional<BotType> DrivonMetadata::TryGetRealType() const {
    return ParseBotType(type);
}

void DrivonData::ConfigureAttributes(const DrivonAttributes& attributes) {
    const auto& traits = attributes.TraitsAttributesEffectsList;
    Scores scores = DefaultScores(attributes);

    for (const DrivonPart* part : {&face, &top_body, &bottom_body, &shoulders, &arms, &legs}) {
        // Only the part's family code matters here, not its material. An unknown code adds
        // nothing.
        const auto trait = std::ranges::find(traits, part->TraitType, &TraitsAttributesEffects::Trait);
        if (trait == traits.end()) {
            Log::Warning("[DrivonData]::ConfigureAttributes(): Attribute is null : traitType:'{0}'", part->TraitType);
            continue;
        }
        // Sums are not limited until SetStats clamps them: 3 with +4 and -2 gives 5, whatever the
        // order of the parts.
        for (const DrivonAttributeEffect& effect : trait->Attributes)
            scores[effect.AttributeType] += effect.AttributeEffect;
    }
    SetStats(attributes, scores);
}

}  // namespace tandor
