/*
 * Warns the local racer of attacks on their way. Race events create an entry in a shared list and
 * an icon in the panel that fits its targeting type and, for directional projectiles, its side.
 * Later events find the entry by card or by projectile entity to recolour or remove it. Sides are
 * relative to the racer's last known lane, so a lane change sorts the directional attacks anew.
 * Init must run first, as it stores the racer and subscribes the handlers.
 */
#include "client/race_view/hud/warnings/incoming_attack_ui_manager.h"

#include <algorithm>

#include "client/app/service_locator.h"
#include "client/content/balancing/json_reader.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "client/race/race_dispatcher.h"
#include "platform/base/log.h"
#include "simulation/model/sim_game.h"

namespace tandor {
namespace {

using Targeting = sim::ETargetingType;
using Side = IncomingAttackElementUI::LanePosition;
using Variant = IncomingAttackIconElement::IconVariants;

constexpr int BACKWARD = 2;

int DistanceOf(const sim::QTransform& place) {
    return place.TotalPosition.CurrentValue.AsInt();
}

/// `lead` is how far the projectile is ahead of the racer.
bool HasPassed(const sim::Projectile& projectile, int lead) {
    // A backward projectile comes from ahead: a lead of 5 is still a threat, 0 has passed. One
    // coming from behind is a threat at -5 and still at 0, and has passed at 1.
    return projectile.Direction == BACKWARD ? lead <= 0 : lead > 0;
}

// Null, with an error naming the handler, when the card is unknown.
const sim::CardData* CardOf(const sim::SimFrame& frame, const sim::Projectile& projectile, std::string_view handler) {
    const sim::CardData* card = frame.Cards().GetCardData(projectile.CardInfo.CardId);
    if (!card) {
        Log::Error("[IncomingAttackUIManager]::{0}():: card with id {1} doesn't exist", handler,
                   projectile.CardInfo.CardId);
    }
    return card;
}

ui::Sprite IconOf(const std::string& cardId) {
    return SpriteDatabaseManager::FindSprite(cardId);
}

}  // namespace

void IncomingAttackUIManager::Init(const sim::Bot& localPlayerBot, const sim::SimFrame& frame) {
    // A second call does nothing, so the first racer stays and no handler is subscribed twice.
    if (std::exchange(_inited, true)) return;
    _localPlayerBot = localPlayerBot;
    // Needs the racer stored above, and gives the handlers a lane to compare with before the first
    // event arrives.
    FollowLane(frame);

    // The event type is deduced from the handler's parameter, so a new handler needs only one more
    // line below.
    const auto listen = [this]<class E>(void (IncomingAttackUIManager::*handler)(const E&)) {
        RaceDispatcher().On<E>().Subscribe(*this, handler);
    };
    listen(&IncomingAttackUIManager::OnCardPlayed);
    listen(&IncomingAttackUIManager::OnCardEffectStarted);
    listen(&IncomingAttackUIManager::OnCardEffectEnded);
    listen(&IncomingAttackUIManager::OnChangingLaneProjectileCreated);
    listen(&IncomingAttackUIManager::OnHomingProjectileCreated);
    listen(&IncomingAttackUIManager::OnProjectileCreated);
    listen(&IncomingAttackUIManager::OnProjectileExplode);
    listen(&IncomingAttackUIManager::OnProjectileMoved);
}

void IncomingAttackUIManager::OnCardPlayed(const sim::EventCardPlayed& event) {
    if (IsLocal(event.PlayerId)) return;
    const sim::CardData* card = event.Frame().Cards().GetCardData(event.PlayedCardInfo.CardId);
    if (!card) return Log::Info("OnCardPlayed default(CardData) {0}", event.PlayedCardInfo.CardId);
    // Only bombardments are announced by the card itself. Homing and directional attacks are
    // announced when their projectiles appear.
    if (card->TargetingType != Targeting::Bombardment) {
        return Log::Info("OnCardPlayed type is not accessed {0}", card->TargetingType);
    }

    // The first effect aimed at an enemy sets the clock. Without one the time is 0, which starts
    // no countdown.
    const auto hit = std::ranges::find(card->CardEffects, sim::ETarget::ENEMY, &sim::CardEffectData::TargetType);
    const float seconds = hit == card->CardEffects.end() ? 0 : JsonReader::FramesToSeconds(hit->DelayInFrames);
    CreateIncomingAttack(*card, {.cardUniqueId = event.PlayedCardInfo.UniqueId}, seconds);
}

void IncomingAttackUIManager::OnHomingProjectileCreated(const sim::EventHomingProjectileCreated& event) {
    // Compares entities, not players: a homing projectile matters only if it is after this racer.
    if (event.Projectile.TargetEntityRef != _localPlayerBot.EntityRef) return;
    const sim::Projectile& projectile = event.Projectile.Projectile;
    if (const sim::CardData* card = CardOf(event.Frame(), projectile, "OnHomingProjectileCreated")) {
        CreateIncomingAttack(*card, {.cardUniqueId = projectile.CardInfo.UniqueId, .entityRef = projectile.EntityRef});
    }
}

void IncomingAttackUIManager::OnProjectileCreated(const sim::EventProjectileCreated& event) {
    WarnOfDirectional(event.Frame(), event.Projectile);
}

void IncomingAttackUIManager::OnChangingLaneProjectileCreated(const sim::EventChangingLaneProjectileCreated& event) {
    // Follows the same path as a plain projectile, with the flag adding nothing but log lines.
    WarnOfDirectional(event.Frame(), event.Projectile.Projectile, true);
}

void IncomingAttackUIManager::WarnOfDirectional(const sim::SimFrame& frame, const sim::Projectile& projectile,
                                                bool logsHeading) {
    // The projectile may already be gone from the frame, and its transform is read below.
    if (IsLocal(projectile.OwnerPlayerId) || !frame.Exists(projectile.EntityRef)) return;
    const sim::CardData* card = CardOf(frame, projectile, "OnProjectileCreated");
    if (!card) return;
    const int lead = DistanceOf(frame.Get<sim::QTransform>(projectile.EntityRef)) -
                     DistanceOf(_localPlayerBot.GetSafeTransform(frame));
    const bool passed = HasPassed(projectile, lead);
    if (logsHeading) {
        if (passed) Log::Error(projectile.Direction == BACKWARD ? "dont create the ui.2" : "dont create the ui.1");
        Log::Error("dont create the ui. {0}", passed ? "True" : "False");
    }
    if (passed) return;

    // Brings the lane up to date before the new attack is placed, or its side could be measured
    // from a lane the racer has left.
    FollowLane(frame);
    CreateIncomingAttack(*card, {.cardUniqueId = projectile.CardInfo.UniqueId,
                                 .entityRef = projectile.EntityRef,
                                 .directionalProjectileLane = projectile.StartingLane.CurrentValue.AsInt()});
}

void IncomingAttackUIManager::CreateIncomingAttack(const sim::CardData& card, TargetingData attack,
                                                   float secondsToHit) {
    const Targeting type = card.TargetingType;
    if (type != Targeting::Directional) Log::Info("CreateIncomingAttack {0}", card.Id);
    if (type != Targeting::Bombardment && type != Targeting::Directional && type != Targeting::Homing) return;

    // The type must be set before PanelFor, which chooses by it.
    attack.type = type;
    attack.cardId = card.Id;
    attack.panel = PanelFor(attack);
    // An attack that finds no panel at the start is not tracked at all. One that loses its panel
    // in FollowLane stays in the list, which is why other methods check the panel for null.
    if (!attack.panel) return;
    attack.panel->AddNewIncomingAttack(attack.cardUniqueId, card.Id, IconOf(card.Id), secondsToHit);
    _incomingAttacks.push_back(std::move(attack));
}

Ref<IncomingAttackElementUI> IncomingAttackUIManager::PanelFor(const TargetingData& attack) const {
    const bool byLane = attack.type == Targeting::Directional;
    // With the racer in lane 1, a projectile in lane 0 has offset -1 and goes left, and one in
    // lane 2 goes right. Only the sign counts, so two lanes away gives the same side as one. The
    // side is ignored for attacks that are not directional.
    const int offset = attack.directionalProjectileLane - _lastBotLane;
    const Side side = offset < 0 ? Side::Left : offset > 0 ? Side::Right : Side::Middle;
    for (const auto& panel : incomingAttackUIElements) {
        if (panel->targetingType == attack.type && (!byLane || panel->lanePosition == side)) return panel;
    }
    Log::Warning("[IncomingAttackUIManager]::OnCardEffectCreated() > there's no attack ui with targetingType:{0}{1}",
                 attack.type, byLane ? Format(" with direction {0}", side) : "");
    return {};
}

// The field to search by is passed in, so one body serves both the card's id and the projectile's
// entity. Only the first match is removed, and an unknown key does nothing, so several events may
// report the end of the same attack.
template <class Key>
void IncomingAttackUIManager::RemoveIncomingAttack(Key TargetingData::* field, Key key, bool reachedTarget) {
    const auto attack = std::ranges::find(_incomingAttacks, key, field);
    if (attack == _incomingAttacks.end()) return;
    if (attack->panel) attack->panel->RemoveIncomingAttack(attack->cardUniqueId, reachedTarget);
    _incomingAttacks.erase(attack);
}

void IncomingAttackUIManager::OnProjectileMoved(const sim::EventProjectilePositionChanged& event) {
    const auto attack = std::ranges::find(_incomingAttacks, event.EntityRef, &TargetingData::entityRef);
    if (attack == _incomingAttacks.end() || !attack->panel) return;

    const int lead = DistanceOf(event.Transform) - DistanceOf(_localPlayerBot.GetSafeTransform(event.Frame()));
    // Distance is taken without its sign, so it works for both directions. If the thresholds were
    // 20 and 5, a projectile 12 behind would be Close and one 4 behind VeryClose. Beyond the outer
    // threshold the colour is left as it is.
    if (std::abs(lead) <= closeStateThreshold) {
        const bool veryClose = std::abs(lead) <= veryCloseStateThreshold;
        attack->panel->SetIconVariant(attack->cardUniqueId, veryClose ? Variant::VeryClose : Variant::Close);
    }
    // Stays last, because removal erases the entry that the search above found.
    if (HasPassed(event.Projectile, lead)) RemoveIncomingAttack(&TargetingData::entityRef, event.EntityRef, false);
}

void IncomingAttackUIManager::OnProjectileExplode(const sim::EventProjectileExplode& event) {
    if (!CardOf(event.Frame(), event.Projectile, "OnProjectileExplode")) return;
    RemoveIncomingAttack(&TargetingData::entityRef, event.Projectile.EntityRef, false);
}

void IncomingAttackUIManager::OnCardEffectStarted(const sim::EventCardEffectStarted& event) {
    // Only an opponent's card taking effect on the local racer counts as a hit, and it makes the
    // icon flash before it leaves.
    if (event.IsGameplayInput || IsLocal(event.Owner) || !IsLocal(event.Target)) return;
    RemoveIncomingAttack(&TargetingData::cardUniqueId, event.CardInfo.UniqueId, true);
}

void IncomingAttackUIManager::OnCardEffectEnded(const sim::EventCardEffectEnded& event) {
    const sim::SimFrame& frame = event.Game().Predicted();
    if (event.IsGameplayInput) {
        // Gameplay inputs are looked up in their own table, not among the cards. The end of the
        // racer's own sideways move is the moment to read the new lane.
        const sim::CardEffectData* input = frame.GameplayInputs().GetInputData(event.CardInfo.CardId);
        if (IsLocal(event.Owner) && input && input->EffectType == sim::EEffectTypeBehavior::HorizontalMovement)
            FollowLane(frame);
        return;
    }
    const sim::CardData* card = frame.Cards().GetCardData(event.CardInfo.CardId);
    // Clears a bombardment whose warning is still up when its effect ends. If the start of the
    // effect has already removed it, nothing is found.
    if (IsLocal(event.Target) && card && card->TargetingType == Targeting::Bombardment) {
        RemoveIncomingAttack(&TargetingData::cardUniqueId, event.CardInfo.UniqueId, false);
    }
}

void IncomingAttackUIManager::FollowLane(const sim::SimFrame& frame) {
    const int lane = _localPlayerBot.GetSafeTransform(frame).Lane.CurrentValue.AsInt();
    // Stores the new lane even when returning early, and PanelFor below already measures from it.
    if (std::exchange(_lastBotLane, lane) == lane) return;

    // All directional panels are emptied before any attack is placed again, so none is shown twice
    // or wiped after its move. Panels of other types do not depend on the lane and are left alone.
    for (const auto& panel : incomingAttackUIElements) {
        if (panel->targetingType == Targeting::Directional) panel->RemoveAllIncomingAttacks();
    }
    for (TargetingData& attack : _incomingAttacks) {
        if (attack.type != Targeting::Directional) continue;
        // When the racer goes from lane 1 to lane 2, a projectile in lane 1 moves from the middle
        // panel to the left one. It is added without a time, and its colour then follows the
        // projectile's moves.
        attack.panel = PanelFor(attack);
        if (attack.panel)
            attack.panel->AddNewIncomingAttack(attack.cardUniqueId, attack.cardId, IconOf(attack.cardId), 0);
    }
}

}  // namespace tandor
