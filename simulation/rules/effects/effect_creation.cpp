/*
 * Turns definitions into `GameplayEffect` entities and marks such entities for cancellation.
 * Cards, gameplay inputs, initial effects and pseudo ids each become an origin and a spec, and all
 * end in `CreateGameplayEffect`, which settles target, value and tick range once, at creation.
 * Nothing is applied here: `GameplayEffectSystem` steps the entities later. Cancelling likewise
 * only sets `ToDestroy`, so a cancelled effect still exists until that system ends it.
 */
#include "simulation/rules/effects/effect_creation.h"

#include "simulation/model/databases/card_ids_static.h"
#include "simulation/model/events.h"
#include "simulation/rules/racers.h"

namespace tandor::sim {
namespace {

// Every target type other than `SELF` resolves to the opponent, as seen from the owner.
PlayerID GetTargetId(const SimFrame& frame, PlayerID owner, ETarget target) {
    if (target == ETarget::SELF) return owner;
    if (const Bot* enemy = FindOpponent(frame, owner)) return enemy->PlayerId;
    throw SimError("An effect is aimed at an opponent, and there is none.");
}

/// In hard mode the AI's own gains are worth more.
Fixed ProcessAIBalance(const SimFrame& frame, PlayerID owner, const EffectSpec& spec) {
    // The owner decides, not the target. All three conditions must hold, or the defined value
    // stays as it is.
    const GameConstantsDatabase& constants = frame.Constants();
    if (!frame.Singleton<GameplayState>().isHardModeOn || !constants.AI_WIN_RATE_ENABLED ||
        !frame.GetPlayerData(owner)->isBot) {
        return spec.value;
    }

    switch (spec.type) {
        case EEffectTypeBehavior::PulsesUp: return spec.value * constants.AI_WIN_RATE_PULSE_GEN_MULTIPLIER;
        case EEffectTypeBehavior::Shield: return spec.value * constants.AI_WIN_RATE_SHIELD_MULTIPLIER;
        case EEffectTypeBehavior::Heal: return spec.value * constants.AI_WIN_RATE_HEALTH_MULTIPLIER;
        default: return spec.value;
    }
}

/// False when the list ended early at a reaction's trigger, which holds back all that follows it.
bool CreateGameplayEffects(SimFrame& frame, const EffectOrigin& origin,
                           const std::vector<CardEffectData>& definitions) {
    // List order matters. For a shield, an `OnGoingToDie` reaction and a heal, the shield and the
    // trigger are created and the heal is held back. Reactions with other triggers are skipped
    // without ending the walk, just like collision and area effects.
    for (const CardEffectData& definition : definitions) {
        switch (definition.ApplicationType) {
            case EEffectApplicationType::Collision:
            case EEffectApplicationType::AoE: break;
            case EEffectApplicationType::Reaction:
                if (definition.EffectType != EEffectTypeBehavior::OnGoingToDie &&
                    definition.EffectType != EEffectTypeBehavior::OnStuckByDebuff)
                    break;
                CreateGameplayEffect(frame, origin, EffectSpec::Of(definition));
                return false;
            default: CreateGameplayEffect(frame, origin, EffectSpec::Of(definition));
        }
    }
    return true;
}

}  // namespace

void CreateGameplayEffect(SimFrame& frame, const EffectOrigin& origin, const EffectSpec& spec) {
    // A target given by the origin overrides the one in the spec.
    const Bot& target = GetBot(frame, origin.target ? *origin.target : GetTargetId(frame, origin.owner, spec.target));
    const EntityHandle entity = frame.Create();
    GameplayEffect& effect = frame.Add<GameplayEffect>(entity);
    effect.Owner = origin.owner;
    effect.Target = target.PlayerId;
    effect.EffectEntityRef = entity;
    effect.TargetEntityRef = target.EntityRef;
    effect.CardId = origin.cardInfo.CardId;
    effect.CardInfo = origin.cardInfo;
    effect.CardEffectId = spec.id;
    effect.EffectType = spec.type;
    effect.ApplicationType = spec.application;
    // Scaled once, for this owner. An effect thrown back is created again from its definition, so
    // its value is worked out afresh for the new owner.
    effect.Value = ProcessAIBalance(frame, origin.owner, spec);
    effect.IsReaction = origin.isReaction;
    effect.IsInitialEffect = spec.application == EEffectApplicationType::InitialEffect;
    effect.IsGameplayInput = spec.application == EEffectApplicationType::GameplayInput;
    // Any negative duration means no end, and `EndFrame` is then left unset. Otherwise, at tick
    // 100 a delay of 5 and a duration of 10 give the range 105 to 115.
    effect.IsIndefinite = spec.durationTicks < 0;
    effect.InitialFrame = frame.Number() + spec.delayTicks;
    if (!effect.IsIndefinite) effect.EndFrame = effect.InitialFrame + spec.durationTicks;
    frame.Raise<EventCardEffectCreated>(effect.Owner, effect.Target, effect.CardId, effect.CardEffectId,
                                        effect.IsGameplayInput, effect.IsReaction);
}

void CreateSimulationEffect(SimFrame& frame, PlayerID owner, int pseudoId, const EffectSpec& spec) {
    CreateGameplayEffect(frame, {owner, CardFactory::GenerateCardInfo(frame, owner, pseudoId, true)}, spec);
}

// The result of the walk can be ignored, since nothing is created after the list. An unknown card
// creates nothing.
void CreateEffectsForCard(SimFrame& frame, const EffectOrigin& origin) {
    if (const CardData* card = frame.Cards().GetCardData(origin.cardInfo.CardId))
        CreateGameplayEffects(frame, origin, card->CardEffects);
}

// An input has a single definition, which is created whatever its application type; the filter for
// card lists does not apply.
void CreateEffectsForGameplayInput(SimFrame& frame, PlayerID owner, int inputId) {
    if (const CardEffectData* definition = frame.GameplayInputs().GetInputData(inputId)) {
        CreateGameplayEffect(frame, {owner, CardFactory::GenerateCardInfo(frame, owner, inputId, false)},
                             EffectSpec::Of(*definition));
    }
}

void CreateInitialEffects(SimFrame& frame, const Bot& bot) {
    const EffectOrigin origin{bot.PlayerId,
                              CardFactory::GenerateCardInfo(frame, bot.PlayerId, CardIDsStatic::INITIAL_EFFECTS, true)};
    // A trigger in the initial list holds back the acceleration too, as it would any later entry.
    if (!CreateGameplayEffects(frame, origin, frame.InitialEffects().initialEffects)) return;

    // Takes the racer's acceleration as it is at this moment. Being an initial effect, it is
    // spared by both delete functions below.
    CreateGameplayEffect(frame, origin,
                         {.id = "acceleration",
                          .type = EEffectTypeBehavior::Speed,
                          .application = EEffectApplicationType::InitialEffect,
                          .value = bot.Velocity.Acceleration,
                          .durationTicks = EffectSpec::FOREVER});
}

// Covers effects on either side: those the racer owns, even on the opponent, and those aimed at
// it.
void DeleteAllBotEffects(SimFrame& frame, const Bot& bot, bool deleteAll) {
    for (GameplayEffect& effect : frame.All<GameplayEffect>()) {
        const bool involved = effect.Owner == bot.PlayerId || effect.Target == bot.PlayerId;
        // At tick 200, an effect that starts at 200 is due and one that starts at 201 is not.
        const bool due = std::cmp_less_equal(effect.InitialFrame, frame.Number());
        if (!effect.IsInitialEffect && involved && (deleteAll || due)) effect.ToDestroy = true;
    }
}

// Effects that the racer owns but that are aimed at another stay. One already marked still counts
// as found.
bool DeleteAllBotEffectsOfType(SimFrame& frame, const Bot& bot, EEffectTypeBehavior typeToRemove) {
    bool found = false;
    for (GameplayEffect& effect : frame.All<GameplayEffect>()) {
        if (effect.IsInitialEffect || effect.EffectType != typeToRemove || effect.Target != bot.PlayerId) continue;
        effect.ToDestroy = true;
        found = true;
    }
    return found;
}

}  // namespace tandor::sim
