/*
 * Turns a player's command into game actions and runs the two waits that follow, for replacement
 * cards and for the faction power. UpdateEntity hands the command to one handler by its type. The
 * card and faction power handlers finish their checks before they take pulses or create effects,
 * so a refusal costs nothing. A played card acts, is paid for, leaves the hand and queues its
 * replacement through AddQueue. Cooldowns are kept in the PlayCardInfoContainer singleton under
 * the player's index.
 */
#include "simulation/rules/cards/play_card_system.h"

#include "platform/base/log.h"
#include "simulation/model/databases/card_ids_static.h"
#include "simulation/model/events.h"
#include "simulation/rules/cards/deal_queue.h"
#include "simulation/rules/cards/deck_rules.h"
#include "simulation/rules/effects/effect_creation.h"
#include "simulation/rules/flow/gameplay_state_system.h"
#include "simulation/rules/projectiles/projectile_factory.h"
#include "simulation/rules/racers.h"
#include "simulation/rules/track/traps.h"

namespace tandor::sim {
namespace {

bool CheckBotBasicStats(const Bot& bot) {
    if (bot.IsDead || bot.HealthAttribute.BotIsDead()) {
        Log::Warning("can't play card - player dead");
        return false;
    }
    if (bot.IsStunned) Log::Warning("can't play card - player stunned");
    return !bot.IsStunned;
}

bool CanAfford(const Bot& bot, const CardData* card) {
    // Missing card data counts as unaffordable, so callers may dereference the card once this
    // returns true.
    return card && bot.Pulses.CurrentValue >= card->PulseCost;
}

std::uint8_t GetDirection(SimFrame& frame, const Bot& bot, const Bot& target) {
    // A tie counts as behind: a target at 120 is in front of a racer at 100, but one at exactly
    // 100 is shot at backward.
    const bool inFront =
        target.GetTransform(frame).TotalPosition.CurrentValue > bot.GetTransform(frame).TotalPosition.CurrentValue;
    return inFront ? ProjectileDirection::FORWARD : ProjectileDirection::BACKWARD;
}

void ActOut(SimFrame& frame, const Bot& bot, const Bot& target, const CardInfo& cardInfo, const CardData& card) {
    switch (card.BehaviourType) {
        case EBehaviourType::Homing:
            return ProjectileFactory::CreateHomingProjectile(frame, bot, target, cardInfo, card);
        case EBehaviourType::Directional:
            return ProjectileFactory::CreateProjectile(frame, bot, cardInfo, card, GetDirection(frame, bot, target));
        case EBehaviourType::ChangingLaneProjectile:
            return ProjectileFactory::CreateChangingLanesProjectile(frame, bot, cardInfo, card,
                                                                    GetDirection(frame, bot, target));
        case EBehaviourType::Deploy:
        case EBehaviourType::DeployAhead: return CreateTraps(frame, bot, card, cardInfo);
        default: return CreateEffectsForCard(frame, {bot.PlayerId, cardInfo});
    }
}

/// With one opponent there is only one possible target, so the one that the command names is not even read.
bool PlayCard(SimFrame& frame, Bot& bot, const Deck& deck, const PlayCardCommand& command) {
    const Bot* opponent = FindOpponent(frame, bot.PlayerId);
    // Without an opponent no card can be played, not even one whose behaviour ignores the target.
    if (!opponent || !CheckBotBasicStats(bot)) return false;

    const std::optional<CardInfo> cardInfo = TryGetCardAtHand(frame, deck, command.UniqueCardId);
    // A number that is not in the hand gives a null card, which CanAfford then refuses.
    const CardData* card = cardInfo ? frame.Cards().GetCardData(cardInfo->CardId) : nullptr;
    if (!CanAfford(bot, card)) return false;

    ActOut(frame, bot, *opponent, *cardInfo, *card);
    // Lets StealCardSystem drop its record of the theft, because the card is being used up. A
    // record left behind would still call Deal for the thief on expiry.
    if (cardInfo->Stolen)
        frame.Signal(&ISignalOnCardBehaviorDestroyed::OnCardBehaviorDestroyed, cardInfo->Owner, *cardInfo, false);
    bot.Pulses.Remove(card->PulseCost);
    PlayFromHand(frame, deck, command.UniqueCardId);
    AddQueue(frame, bot.PlayerId, command.UniqueCardId);
    return true;
}

ActiveFactionPowerData& FactionPowerOf(SimFrame& frame, const Bot& bot) {
    // Creates the entry on first use, which is why CanUseFactionPower, with its const frame, looks
    // the player up separately.
    return frame.Resolve(frame.Singleton<PlayCardInfoContainer>().activeFactionPowerDataDict)
        .GetOrAdd(bot.PlayerId.Index());
}

void EndElapsedCooldown(SimFrame& frame, const Bot& bot) {
    ActiveFactionPowerData& power = FactionPowerOf(frame, bot);
    // A power used in frame 100 with a cooldown of 300 is held until frame 400: frame 399 returns
    // here, frame 400 goes on.
    if (!power.factionPowerActivated || frame.Number() < power.nextAvailableFrameToUseFactionPower) return;
    frame.Raise<EventToggleFactionActivePower>(bot, true);
    // Clearing the entry also clears the activated flag, so the event is raised once per use and
    // not again in each later tick.
    power = {};
}

bool PlayFactionPower(SimFrame& frame, Bot& bot, const PlayFactionPowerCommand& command) {
    if (!FindOpponent(frame, bot.PlayerId) || !CheckBotBasicStats(bot)) return false;

    // A cooldown that ends in this very tick must be closed first. Otherwise the new entry below
    // would overwrite it, and the event that switches the power back on would be lost.
    EndElapsedCooldown(frame, bot);
    // Only the racer's own faction's power, whatever card a forged command names.
    const CardData* card = frame.Cards().GetCardData(bot.FactionType, ELogicCardTypes::FactionPower);
    if (!CanUseFactionPower(frame, bot.PlayerId) || !CanAfford(bot, card) || card->IntId != command.CardIntId)
        return false;
    FactionPowerOf(frame, bot) = {frame.Number() + frame.Constants().FACTION_POWER_COOLDOWN_FRAMES, true};
    frame.Raise<EventToggleFactionActivePower>(bot, false);
    bot.Pulses.Remove(card->PulseCost);
    // This card is generated for the effects alone: it was in no hand, so nothing goes to a
    // graveyard and no replacement is queued.
    CreateEffectsForCard(frame, {bot.PlayerId, CardFactory::GenerateCardInfo(frame, bot.PlayerId, card->IntId, false)});
    return true;
}

/// Pips and respawns are gameplay inputs too, and no player may ask for those.
bool Steer(SimFrame& frame, const Bot& bot, const PlayGameplayInputCommand& command) {
    const int input = command.GameplayInputId;
    if (input != CardIDsStatic::MOVE_LEFT_ID && input != CardIDsStatic::MOVE_RIGHT_ID) return false;
    // A steering command counts as obeyed even while steering is not accepted, so the rest of the
    // racer's update still runs.
    if (AcceptsSteering(frame)) CreateEffectsForGameplayInput(frame, bot.PlayerId, input);
    return true;
}

/// False when the tick's command was refused.
bool ObeyCommand(SimFrame& frame, Bot& bot, const Deck& deck) {
    // A tick holds one command per player, so at most one of these branches applies. Having no
    // command at all also ends in true.
    if (const auto* play = frame.GetPlayerCommand<PlayCardCommand>(bot.PlayerId))
        return PlayCard(frame, bot, deck, *play);
    if (const auto* power = frame.GetPlayerCommand<PlayFactionPowerCommand>(bot.PlayerId))
        return PlayFactionPower(frame, bot, *power);
    if (const auto* input = frame.GetPlayerCommand<PlayGameplayInputCommand>(bot.PlayerId))
        return Steer(frame, bot, *input);
    if (const auto* test = frame.GetPlayerCommand<AddTestCardCommand>(bot.PlayerId))
        AddTestCard(frame, deck, test->CardId, test->Index);
    return true;
}

}  // namespace

void PlayCardSystem::OnInit(SimFrame& frame) {
    frame.Singleton<PlayCardInfoContainer>().Initialize(frame);
}

void PlayCardSystem::UpdateEntity(SimFrame& frame, EntityHandle, Bot& bot, Deck& deck) {
    // A refused command skips the rest of this tick. A due deal is only postponed, because
    // DealIfDue also accepts entries whose frame has passed.
    if (!ObeyCommand(frame, bot, deck)) return;
    EndElapsedCooldown(frame, bot);
    DealIfDue(frame, deck);
}

bool CanUseFactionPower(const SimFrame& frame, PlayerSlot player) {
    const auto* power =
        frame.Resolve(frame.Singleton<PlayCardInfoContainer>().activeFactionPowerDataDict).Find(player.Index());
    // No entry means the player has not used the power yet, so it is available.
    return !power || frame.Number() >= power->nextAvailableFrameToUseFactionPower;
}

}  // namespace tandor::sim
