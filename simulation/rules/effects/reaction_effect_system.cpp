/*
 * Holds, per player and trigger, the cards whose reactions are armed and one timer for them all. A
 * signal arms or disarms a card. When the trigger comes, the card's remaining effects are created,
 * marked as reactions, and the card is disarmed; a debuff may also be thrown back at its sender.
 * The update disarms records whose time is up. All of this lives in a singleton container that
 * `OnInit` sets up.
 */
#include "simulation/rules/effects/reaction_effect_system.h"

#include <algorithm>

#include "platform/base/log.h"
#include "simulation/model/events.h"
#include "simulation/rules/effects/armed_cards.h"
#include "simulation/rules/effects/effect_creation.h"
#include "simulation/rules/racers.h"

namespace tandor::sim {
namespace {

using Type = EEffectTypeBehavior;

/// The player's reactions by trigger; empty for a player who never armed one.
template <class AnyFrame>
auto ReactionsOf(AnyFrame& frame, PlayerSlot player) {
    // Serves const and mutable frames alike. A lookup adds no entry; a missing container is
    // replaced by a default one, whose dictionary resolves as empty.
    const auto* container =
        frame.Resolve(frame.template Singleton<ReactionGameplayEffectsDataContainer>().GameplayEffects)
            .Find(player.Index());
    return frame.Resolve((container ? *container : ReactiveEffectContainer{}).TypeToReactiveEffect);
}

// Empty when nothing is armed for the trigger, but also when no armed card has a definition of
// that type.
std::optional<ArmedEffect> GetReactionEffects(const SimFrame& frame, PlayerSlot player, Type trigger) {
    const ReactiveEffectData* armed = ReactionsOf(frame, player).Find(trigger);
    if (!armed) return std::nullopt;
    return FindArmedEffect(frame, armed->ActiveCards, [trigger](Type type) { return type == trigger; });
}

void Arm(SimFrame& frame, const Bot& bot, const CardInfo& cardInfo, Type trigger) {
    const CardData* card = frame.Cards().GetCardData(cardInfo.CardId);
    // Thrown before anything is changed, so a failed arming leaves no half-made record.
    if (!card) throw SimError(Format("The reaction card {0} has no definition.", cardInfo.CardId));

    auto& container = frame.Resolve(frame.Singleton<ReactionGameplayEffectsDataContainer>().GameplayEffects)
                          .GetOrAdd(bot.PlayerId.Index());
    if (!container.TypeToReactiveEffect.IsValid()) frame.Allocate(container.TypeToReactiveEffect);
    ReactiveEffectData& armed = frame.Resolve(container.TypeToReactiveEffect).GetOrAdd(trigger);
    // Must be read before the allocation below, which makes the handle valid.
    const bool existed = armed.ActiveCards.IsValid();
    const auto cards = existed ? frame.Resolve(armed.ActiveCards) : frame.Allocate(armed.ActiveCards);
    // The same card armed twice is held once, though its lifetime still sets the timer again.
    if (!cards.FindIf([&](const CardInfo& other) { return other.CardId == cardInfo.CardId; })) cards.Add(cardInfo);
    armed.EffectType = trigger;
    // The timer is shared by the trigger's cards. If one of 300 ticks is armed and then one of 50,
    // the timer is set anew with 50 for both. A card without a lifetime leaves it as it was.
    if (card->LifetimeDuration > 0) armed.Timer.Initialize(frame, card->LifetimeDuration);
    Log::Debug(existed ? "Reaction already exists, adding: {0} with ticks {1}" : "Reaction added: {0} with ticks {1}",
               card->DisplayName, card->LifetimeDuration);
    frame.Raise<EventReactionStart>(bot, trigger);
}

// The card info is taken by value because `Expire` passes an element of the very list that is
// being changed here.
void Disarm(SimFrame& frame, const Bot& bot, CardInfo cardInfo, Type trigger) {
    const auto reactions = ReactionsOf(frame, bot.PlayerId);
    if (ReactiveEffectData* armed = reactions.Find(trigger)) {
        // Removing the record is what makes `IsReactionArmed` false for this trigger.
        if (DisarmCard(frame, armed->ActiveCards, cardInfo)) reactions.Remove(trigger);
        Log::Debug("Reaction removed: cardID:{0} - type: {1}", cardInfo.CardId, trigger);
    }
    frame.Raise<EventReactionEnd>(bot, trigger);
}

void RemoveVFX(SimFrame& frame, const Bot& bot, const ArmedEffect& reaction) {
    if (reaction.definition->VFXId.empty()) return;
    frame.Raise<EventVFXRemoved>(bot, reaction.cardInfo.CardId, QString64(reaction.definition->Id), false);
}

/// False when the record's cards have no such reaction, which leaves it armed.
bool Expire(SimFrame& frame, const Bot& bot, Type trigger) {
    // Found before the cards are disarmed, since the visual effect's end needs the definition.
    const auto reaction = GetReactionEffects(frame, bot.PlayerId, trigger);
    if (!reaction) return false;

    RemoveVFX(frame, bot, *reaction);
    // Looks the record up afresh in each round. `Disarm` drops it once its cards are used up, and
    // that ends the loop. Each card raises its own end event.
    while (const ReactiveEffectData* armed = ReactionsOf(frame, bot.PlayerId).Find(trigger)) {
        Disarm(frame, bot, frame.Resolve(armed->ActiveCards)[0], trigger);
    }
    return true;
}

/// Creates the card's effects but for its triggers, which would arm it again.
void ApplyReactionEffects(SimFrame& frame, const Bot& bot, const ArmedEffect& reaction,
                          std::initializer_list<Type> effectsToIgnore) {
    // Goes through the whole list, so effects placed before the trigger are created as well as
    // those held back behind it. Application types are not filtered here. Each definition's own
    // target type applies, as seen from the reacting racer.
    for (const CardEffectData& definition : reaction.card->CardEffects) {
        if (std::ranges::count(effectsToIgnore, definition.EffectType) > 0) continue;
        CreateGameplayEffect(frame, {.owner = bot.PlayerId, .cardInfo = reaction.cardInfo, .isReaction = true},
                             EffectSpec::Of(definition));
    }
}

/// The definition that the effect was made from. When the card has none of that id, or several and so no telling
/// which, the effect is not thrown back, and the rest of the tick goes on.
const CardEffectData* FindDefinitionOf(const CardData& card, const GameplayEffect& effect) {
    // Compared as `QString64`, the form in which the effect holds its id. Ids that come out alike
    // in that form count as several.
    const auto madeIt = [&](const CardEffectData& data) { return QString64(data.Id) == effect.CardEffectId; };
    const auto count = std::ranges::count_if(card.CardEffects, madeIt);
    if (count == 1) return &*std::ranges::find_if(card.CardEffects, madeIt);
    Log::Error("Card {0} has {1} effects {2}, so the effect is not thrown back.", card.Id, count, effect.CardEffectId);
    return nullptr;
}

}  // namespace

void ReactionEffectSystem::OnInit(SimFrame& frame) {
    frame.Singleton<ReactionGameplayEffectsDataContainer>().Initialize(frame);
}

void ReactionEffectSystem::UpdateEntity(SimFrame& frame, EntityHandle, Bot& bot) {
    const auto reactions = ReactionsOf(frame, bot.PlayerId);
    for (int i = 0; i < reactions.size();) {
        const auto armed = reactions.begin()[i];
        // An expired record is gone from the dictionary, so the index stays. One that is not
        // ready, or that `Expire` leaves armed, has to be stepped over, or the loop would never
        // end.
        if (!armed.Value.Timer.IsReady(frame) || !Expire(frame, bot, armed.Key)) ++i;
    }
}

void ReactionEffectSystem::OnReactionGameplayEffectEnabled(SimFrame& frame, bool enabled, PlayerID playerId,
                                                           CardInfo cardInfo, Type effectType) {
    const Bot& bot = GetBot(frame, playerId);
    enabled ? Arm(frame, bot, cardInfo, effectType) : Disarm(frame, bot, cardInfo, effectType);
}

void ReactionEffectSystem::OnUpdateReactionGameplayEffect(SimFrame& frame, PlayerID playerId, Type effectType) {
    Bot* bot = FindBot(frame, playerId);
    // One armed card answers each trigger; others under the same trigger stay armed for the next.
    const auto reaction = GetReactionEffects(frame, playerId, effectType);
    if (!bot || !reaction) return;

    if (effectType == Type::OnBotOvertake) {
        ApplyReactionEffects(frame, *bot, *reaction, {Type::OnBotOvertake, Type::OnStuckByDebuff});
    } else if (effectType == Type::OnGoingToDie) {
        const Fixed previous = bot->HealthAttribute.currentHealth;
        // This is what keeps the racer in the race after `CheckBotDead` has returned early. With 0
        // health and a definition value of 25, the event reports a change from 0 to 25.
        bot->HealthAttribute.Set(HealthTypes::Health, reaction->definition->Value);
        frame.Raise<EventBotHealthChanged>(previous, *bot, EHealthChangeReason::Any);
        ApplyReactionEffects(frame, *bot, *reaction, {Type::OnGoingToDie});
    } else {
        // Other triggers are not handled here and leave the card armed.
        return;
    }
    Disarm(frame, *bot, reaction->cardInfo, effectType);
}

void ReactionEffectSystem::OnUpdateReactionReflectGameplayEffect(SimFrame& frame, Bot& bot, Type effectType,
                                                                 GameplayEffect effect, bool& reflected) {
    if (effectType != Type::OnStuckByDebuff) return;

    const auto reaction = GetReactionEffects(frame, bot.PlayerId, effectType);
    if (!reaction) return;

    // `effectType` is the trigger itself, left out so that the card does not arm itself again.
    ApplyReactionEffects(frame, bot, *reaction, {effectType});
    const CardData* incoming = frame.Cards().GetCardData(effect.CardId);
    if (!incoming) return;

    const CardEffectData* debuff = FindDefinitionOf(*incoming, effect);
    if (!debuff) return;

    // With a new owner, the very same effect finds its sender.
    CreateGameplayEffect(frame, {.owner = bot.PlayerId, .cardInfo = effect.CardInfo, .isReaction = true},
                         EffectSpec::Of(*debuff));
    // Only ever set to true, so the caller has to clear it before sending the signal.
    reflected = true;
    frame.Signal(&ISignalInvalidateActionLog::InvalidateActionLog, effect, bot);
    Disarm(frame, bot, reaction->cardInfo, effectType);
    RemoveVFX(frame, bot, *reaction);
}

// Tells only that a record exists. One whose timer has run out still counts until the update
// removes it.
bool IsReactionArmed(const SimFrame& frame, PlayerSlot player, Type trigger) {
    return ReactionsOf(frame, player).ContainsKey(trigger);
}

}  // namespace tandor::sim
