/*
 * Looks up effect records by a front-to-back search, so the earliest of several equal ids wins,
 * and retunes the stored speed effect in place.
 */
#include "simulation/model/databases/effect_databases.h"

#include "simulation/model/databases/find_first.h"

namespace tandor::sim {

const CardEffectData* InitialEffectsDatabase::GetEffectData(std::string_view id) const {
    return FindFirst(initialEffects, &CardEffectData::Id, id);
}

CardEffectData InitialEffectsDatabase::SetAccelerationEffect(Fixed value) {
    for (CardEffectData& effect : initialEffects) {
        if (effect.EffectType != EEffectTypeBehavior::Speed) continue;
        effect.Value = value;
        // The caller gets a copy, so later edits to it do not reach the database.
        return effect;
    }
    return {};
}

const CardEffectData* GameplayInputDatabase::GetInputData(std::int32_t id) const {
    return FindFirst(InputDatas, &CardEffectData::IntId, id);
}

}  // namespace tandor::sim
