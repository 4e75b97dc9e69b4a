#pragma once

#include <optional>
#include <string_view>

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

// All that happens to a racer happens through an effect, and every effect is made here.

/// What the rules need of an effect's definition. Unlike the definition, it is made and changed without allocating.
struct EffectSpec {
    static constexpr int FOREVER = -1;

    std::string_view id;
    EEffectTypeBehavior type{};
    EEffectApplicationType application = EEffectApplicationType::Instant;
    Fixed value;
    ETarget target = ETarget::SELF;
    std::uint32_t delayTicks = 0;

    /// An effect of no duration is applied once.
    int durationTicks = 0;

    /// What the client shows of the effect; the rules never read it.
    std::string_view vfxId;

    static EffectSpec Of(const CardEffectData& data) {
        return {data.Id,         data.EffectType,    data.ApplicationType,  data.Value,
                data.TargetType, data.DelayInFrames, data.DurationInFrames, data.VFXId};
    }
};

/// Where an effect comes from.
struct EffectOrigin {
    PlayerID owner;
    CardInfo cardInfo;

    /// When none is given, each effect's own target type decides, as seen from the owner.
    std::optional<PlayerID> target;
    bool isReaction = false;
};

void CreateGameplayEffect(SimFrame& frame, const EffectOrigin& origin, const EffectSpec& spec);

/// An effect that no card causes, under one of the pseudo ids.
void CreateSimulationEffect(SimFrame& frame, PlayerID owner, int pseudoId, const EffectSpec& spec);

/// Creates what the card does when it is played or hits. What waits for a contact, an area or a reaction is left out.
void CreateEffectsForCard(SimFrame& frame, const EffectOrigin& origin);

/// A lane change, braking, a pip or a respawn. Nothing for an unknown id.
void CreateEffectsForGameplayInput(SimFrame& frame, PlayerID owner, int inputId);

/// The effects that last the whole race, the racer's own acceleration among them.
void CreateInitialEffects(SimFrame& frame, const Bot& bot);

/// Cancels what the racer causes or suffers, but for initial effects. Without `deleteAll`, those still to start stay.
void DeleteAllBotEffects(SimFrame& frame, const Bot& bot, bool deleteAll);

/// Cancels the effects of one type that the racer suffers, and returns whether there was one.
bool DeleteAllBotEffectsOfType(SimFrame& frame, const Bot& bot, EEffectTypeBehavior typeToRemove);

}  // namespace tandor::sim
