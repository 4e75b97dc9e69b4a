/*
 * Shows and hides one racer's visual effects in answer to card, boost and collision events. The
 * events carry ids, which FindEffectData turns into records; FindShownEffect then decides whether
 * this racer is the one to wear the effect. ShowVFX builds an effect once and keeps it in _vfxs,
 * and hiding only deactivates it, so the next showing reuses the same object. After a rejoin, a
 * delayed routine brings back what the verified frame says is still running.
 */
#include "client/app/audio/audio_manager.h"
#include "client/app/service_locator.h"
#include "client/race/race_dispatcher.h"
#include "client/race/start_simulation_service.h"
#include "client/race_view/effects/vfx.h"
#include "client/race_view/effects/vfx_manager.h"
#include "client/race_view/racers/bot_view.h"
#include "client/race_view/racers/head/bot_head_icons_ui.h"
#include "platform/base/log.h"
#include "simulation/model/databases/card_database.h"
#include "simulation/model/databases/effect_databases.h"
#include "simulation/model/records/effects.h"
#include "simulation/model/sim_game.h"

namespace tandor {

using namespace sim;

void BotView::SubscribeEffectCallbacks() {
    SimDispatcher& race = RaceDispatcher();
    race.On<EventCardPlayed>().Subscribe(*this, &BotView::ApplyWindupVFX);
    race.On<EventCardEffectStarted>().Subscribe(*this, &BotView::CardEffectStarted);
    race.On<EventCardEffectEnded>().Subscribe(*this, &BotView::RemoveVFX);
    race.On<EventBotEnterBoostPad>().Subscribe(
        *this, [this](const EventBotEnterBoostPad& event) { ToggleSpeedVFXAndSFX(event.PlayerId, true); });
    race.On<EventBotExitBoostPad>().Subscribe(
        *this, [this](const EventBotExitBoostPad& event) { ToggleSpeedVFXAndSFX(event.PlayerId, false); });
    race.On<EventBotCoreBoosterChanged>().Subscribe(*this, [this](const EventBotCoreBoosterChanged& event) {
        ToggleSpeedVFXAndSFX(event.bot.PlayerId, event.IsActive);
    });
    race.On<EventBotCollisionMovement>().Subscribe(*this, &BotView::OnCollisionMovement);
    race.On<EventVFXRemoved>().Subscribe(*this, &BotView::ForceRemoveVFX);
}

const CardEffectData* BotView::FindEffectData(int cardId, const std::string& cardEffectId, bool isFromInput) const {
    const SimFrame& frame = _game->Verified();
    // Inputs have a table of their own, so the flag decides what cardId refers to; cardEffectId
    // matters for cards alone.
    if (isFromInput) return frame.GameplayInputs().GetInputData(cardId);
    const CardData* card = frame.Cards().GetCardData(cardId);
    return card ? card->GetEffectData(cardEffectId) : nullptr;
}

template <class EffectEvent>
const CardEffectData* BotView::FindShownEffect(const EffectEvent& event) const {
    if (event.CardInfo.GeneratedBySimulation) return nullptr;
    const CardEffectData* effect =
        FindEffectData(event.CardInfo.CardId, event.CardEffectId.ToString(), event.IsGameplayInput);
    if (!effect || effect->VFXId.empty()) return nullptr;
    // If racer 1 plays a card on racer 2, an ENEMY effect appears on 2 and any other kind on 1.
    // Both views receive the event, and the one that is not the wearer gets null.
    const PlayerSlot wearer = effect->VFXTargetType == ETarget::ENEMY ? event.Target : event.Owner;
    return wearer == _playerRef ? effect : nullptr;
}

void BotView::ApplyWindupVFX(const EventCardPlayed& event) {
    if (event.PlayedCardInfo.GeneratedBySimulation || event.PlayerId != _playerRef) return;
    const CardData* card = _game->Verified().Cards().GetCardData(event.PlayedCardInfo.CardId);
    if (!card || card->WindUpVFXId.empty()) return;

    _botAnimationController->PlayCastAnimation(card->WindUpVFXId);
    // Unlike CardEffectStarted, a wind-up does not call the VFXActivated hook.
    ShowVFX(card->WindUpVFXId, card->WindUpSFXId);
}

void BotView::CardEffectStarted(const EventCardEffectStarted& event) {
    const CardEffectData* effect = FindShownEffect(event);
    if (!effect) return;

    _botAnimationController->PlayCastAnimation(effect->VFXId);
    // The hook runs only if the effect could be shown.
    if (const VFXData* shown = ShowVFX(effect->VFXId, effect->SFXId)) VFXActivated(*shown);
}

void BotView::RemoveVFX(const EventCardEffectEnded& event) {
    const CardEffectData* effect = FindShownEffect(event);
    // Without ShouldRemoveVFX the visual outlasts the card effect; ForceRemoveVFX can still hide
    // it.
    if (effect && effect->ShouldRemoveVFX) HideVFX(effect->VFXId);
}

void BotView::ForceRemoveVFX(const EventVFXRemoved& event) {
    if (event.bot.PlayerId != _playerRef) return;
    // The event names the racer itself, so neither the target type nor ShouldRemoveVFX is
    // consulted.
    const CardEffectData* effect = FindEffectData(event.cardId, event.cardEffectId.ToString(), event.isGameplayInput);
    if (effect) HideVFX(effect->VFXId);
}

void BotView::OnCollisionMovement(const EventBotCollisionMovement& event) {
    if (event.Bot.PlayerId == _playerRef) ShowVFX(VFX_BOT_COLLISION, SFX_BOT_COLLISION);
}

// Boost pads and the core booster share one effect and no count is kept, so the latest event
// decides whether it shows.
void BotView::ToggleSpeedVFXAndSFX(PlayerSlot player, bool enable) {
    if (player != _playerRef) return;
    if (enable) {
        ShowVFX(VFX_SPEED, SFX_SPEED);
    } else if (_vfxs.contains(VFX_SPEED)) {
        // Goes past HideVFX, so VFXDeactivated is not called, just as switching on does not call
        // VFXActivated.
        _vfxs.at(VFX_SPEED).VFX->Deactivate();
    } else {
        Log::Error("The VFX speed-lines it's not applied to bot {0}", GetObject().name);
    }
}

const BotView::VFXData* BotView::ShowVFX(const std::string& vfxId, const std::string& sfxId) {
    const VFXData* data = _vfxs.contains(vfxId) ? &_vfxs.at(vfxId) : CreateNewVFX(vfxId);
    if (!data) return nullptr;

    data->VFX->Activate(*this, vfxId);
    // The sound plays at every showing, also when the effect is reused.
    if (!sfxId.empty()) _audioManager->PlaySfx(sfxId, data->VFX->SFXSource());
    return data;
}

const BotView::VFXData* BotView::CreateNewVFX(const std::string& vfxId) {
    // The lookup depends on the avatar being worn, so one has to be chosen before the first effect
    // is built.
    const VFXItem* item = ServiceLocator::Get<VFXManager>()->GetVFX(vfxId, _botAvatarData.Id == AVATAR_PIM);
    if (!item) return nullptr;
    // A std::map does not move its entries, so the pointer stays good while further effects are
    // added.
    return &(_vfxs[vfxId] = {GetObject().AddChild(vfxId, item->VFX)->Get<VFX>(), item->Material});
}

void BotView::HideVFX(const std::string& vfxId) {
    const auto found = _vfxs.find(vfxId);
    // An effect that this racer has never shown is ignored.
    if (found == _vfxs.end()) return;
    found->second.VFX->Deactivate();
    VFXDeactivated(found->second);
}

void BotView::RemoveAllVFX() {
    for (const auto& [id, data] : _vfxs) {
        data.VFX->DeactivateAll();
        // Called for each effect ever built here, including those that are already inactive.
        VFXDeactivated(data);
    }
    botHeadIconsUI->ForceDeactivateReaction();
}

void BotView::RemoveAllVFXOnDead() {
    // What a knock-out does is left to the effect's own RemoveOnDead, and VFXDeactivated is not
    // called.
    for (const auto& [id, data] : _vfxs) data.VFX->RemoveOnDead();
    botHeadIconsUI->ForceDeactivateReaction();
}

Routine BotView::CheckVFXAfterReconnection() {
    co_await Delay(1);
    // Checked after the wait, so that the state at that moment counts.
    if (!StartSimulationService::IsRejoin() || !_game) co_return;

    const SimFrame& frame = _game->Verified();
    for (const GameplayEffect& effect : frame.All<GameplayEffect>()) {
        // Effects are matched by target alone here, whatever their VFXTargetType says.
        if (effect.IsInitialEffect || effect.Target != _playerRef) continue;
        RestoreVFX(FindEffectData(effect.CardId, effect.CardEffectId.ToString(), effect.IsGameplayInput));
    }
    CheckShieldVFXAfterReconnection(frame);
}

// The bot's record tells that a protection is up but not which card gave it, so the first card
// with that type of effect supplies the look.
void BotView::CheckShieldVFXAfterReconnection(const SimFrame& frame) {
    const Bot bot = GetPlayerBot(frame, _playerRef);
    const std::pair<bool, EEffectTypeBehavior> protections[] = {
        {bot.HealthAttribute.HasShield(), EEffectTypeBehavior::Shield},
        {bot.DebuffShield.CurrentValue > 0, EEffectTypeBehavior::DebuffShield},
        {bot.BurnBlock.CurrentValue > 0, EEffectTypeBehavior::BurnBlock}};
    for (const auto& [isUp, type] : protections) {
        if (isUp) RestoreVFX(frame.Cards().GetFirstCardWithEffect(type));
    }
}

void BotView::RestoreVFX(const CardEffectData* effect) {
    // An effect that is already built is left alone, so two running effects with the same visual
    // start it, and its sound, just once.
    if (effect && !effect->VFXId.empty() && !_vfxs.contains(effect->VFXId)) ShowVFX(effect->VFXId, effect->SFXId);
}

}  // namespace tandor
