/*
 * Drives one racer's health bar. InitHealthBar resets the fill and the count, draws the starting
 * values and then looks up the name and mask, which LoadMask fetches without holding up the rest.
 * Later changes of health, shield or armour bring the total to show and pass it to
 * ModifyHealthText. The two protection flags decide the number's colour, so ModifyShield and
 * ModifyArmor set theirs before that call. Protection icons are pooled: removed ones are hidden
 * and used again.
 */
#include "client/race_view/hud/health/health_bar_ui.h"

#include <algorithm>

#include "client/accounts/players/players_data_manager.h"
#include "client/app/service_locator.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "client/race/game_manager.h"
#include "client/race_view/hud/log/action_logs_config.h"
#include "client/screens/widgets/remote_raw_image.h"
#include "platform/base/log.h"

namespace tandor {
namespace {

std::string MaskUrlOf(const PlayerData& player) {
    return player.selectedMask ? player.selectedMask->maskUrl : PlayersDataManager::WHITE_MASK;
}

}  // namespace

void HealthBarUI::InitHealthBar(const std::string& playfabId, sim::PlayerSlot player, int position,
                                bool isCurrentLocalUser, bool isSpectator, float baseValue) {
    ChangePosition(position);
    animatorController->Initialize(player);
    if (selectedAsTarget) {
        selectedAsTarget->Configure(isCurrentLocalUser, isSpectator);
        // Passes the selection on with the racer's slot added. Configure has already run, so the
        // deselection it raises is not heard here.
        selectedAsTarget->onSelectionStateChanged.Subscribe(
            *this, [this, player](bool selected) { onSelectionStateChanged.Raise(selected, player); });
    }

    // An empty bar is below the threshold, so the first SetFillAmountBar with a full share takes
    // the healthy branch and tints it.
    healthBarImage->fillAmount = 0;
    _currentTotalHealth = 0;
    SetFillAmountBar(baseValue, baseValue, baseValue);
    ShowRacer(playfabId, isCurrentLocalUser);
}

void HealthBarUI::ShowRacer(const std::string& playfabId, bool isCurrentLocalUser) {
    const ActionLogsConfig names;
    userNameText->SetLiteralText((isCurrentLocalUser ? names.LocalPlayerName : names.BotName).Name);
    maskNotLoaded->SetActive(false);

    const auto players = ServiceLocator::TryGet<PlayersDataManager>();
    if (isCurrentLocalUser) {
        const auto record = players ? players->ContainsPlayerData(playfabId) : nullptr;
        if (!record) return;
        userNameText->SetLiteralText(record->playerHandle);
        ShowDefaultMask();
        LoadMask(MaskUrlOf(*record));
    } else if (const auto game = ServiceLocator::TryGet<GameManager>(); players && game && game->IsMultiplayer()) {
        SetOpponentMaskAndName(playfabId);
    } else {
        ShowDefaultMask();
    }
}

void HealthBarUI::ShowDefaultMask() {
    defaultMask->sprite = ui::Sprite::FromTexture(SpriteDatabaseManager::FindTexture("enemy"));
}

// The callers don't wait for this, so the url is taken by value to outlive theirs. A failed load
// leaves the default mask and the not-loaded icon as they were.
Task<> HealthBarUI::LoadMask(std::string url) {
    if (!co_await maskImage->Load(url)) co_return;
    defaultMask->sprite = {};
    maskNotLoaded->SetActive(false);
}

void HealthBarUI::SetOpponentMaskAndName(const std::string& playfabId) {
    maskNotLoaded->SetActive(true);
    const auto record = ServiceLocator::Get<PlayersDataManager>()->ContainsPlayerData(playfabId);
    if (!record) {
        Log::Warning("[HealthBarUI]::SetOpponentMaskAndName():: There's no matchmakingPlayersData for PlayfabId = {0}",
                     playfabId);
        return;
    }
    userNameText->SetLiteralText(record->playerHandle);
    LoadMask(MaskUrlOf(*record));
}

void HealthBarUI::SetFillAmountBar(float currentHealth, float maxHealth, float totalHealths) {
    const float share = maxHealth > 0 ? currentHealth / maxHealth : 0;
    if (share < lowHealthThreshold) {
        TintHealth(lowHealthColor);
    } else if (healthBarImage->fillAmount < lowHealthThreshold) {
        // The fill still shows the old share here, as its tween starts below. With a threshold of
        // 0.2, a rise from 0.1 to 0.5 turns the bar healthy, while a change from 0.5 to 0.4 starts
        // no tint.
        TintHealth(healthyColor);
    }
    SlicedFilledTweenExtension::DOFillAmount(healthBarImage, share, BARS_ANIM_DURATION);
    ModifyHealthText(totalHealths);
}

void HealthBarUI::TintHealth(Color color) {
    tween::Tint(healthBarImage, color, BARS_ANIM_DURATION);
    if (!IsProtected()) tween::Tint(healthValueText, color, BARS_ANIM_DURATION);
}

void HealthBarUI::ModifyShield(float currentValue, float maxValue, float totalHealths) {
    shieldBarUI->SetFillAmountBar(currentValue, maxValue);
    _hasShieldBar = currentValue > 0;
    ModifyHealthText(totalHealths);
}

void HealthBarUI::ModifyArmor(float currentValue, float maxValue, float totalHealths) {
    armorBarUI->SetFillAmountBar(currentValue, maxValue);
    _hasArmorBar = currentValue > 0;
    ModifyHealthText(totalHealths);
}

void HealthBarUI::ModifyHealthText(float newHealth) {
    _totalHealthTweener.Kill();
    // The count starts from the previous goal, not from the number on screen. If 100 is counting
    // to 80 when 60 arrives, the new count runs from 80 to 60.
    _totalHealthTweener =
        tween::Value(*this, std::exchange(_currentTotalHealth, newHealth), newHealth, BARS_ANIM_DURATION,
                     [this](float shown) { healthValueText->SetText(ToText(shown, "n0")); });
    // A tint still running on the label would paint over the white.
    if (IsProtected()) Tween::KillAll(healthValueText);
    healthValueText->color = IsProtected() ? WHITE : healthyColor;
}

void HealthBarUI::ChangePosition(int newPosition) {
    positionText->SetText(ToText(newPosition));
}

void HealthBarUI::AddDebuffIcon(sim::EEffectTypeBehavior effectType, ui::Sprite icon) {
    // A hidden icon is reused before a new one is added at the end. The same type added twice
    // shows twice, and TryToRemoveDebuffIcon hides one of them per call.
    auto spare = std::ranges::find_if(_debuffIcons, [](const auto& other) { return !other->IsShown(); });
    if (spare == _debuffIcons.end()) spare = _debuffIcons.insert(spare, AddDebuffIconTo(*debuffIconsParent));
    (*spare)->Enable(std::move(icon), effectType);
}

void HealthBarUI::TryToRemoveDebuffIcon(sim::EEffectTypeBehavior effectType) {
    for (const Ref<HealthBarDebuffIcon>& icon : _debuffIcons) {
        if (icon->IsShown() && icon->EffectType() == effectType) return icon->Disable();
    }
}

void HealthBarUI::DisableManualTargetSelection() {
    if (selectedAsTarget) selectedAsTarget->SetSelected(false);
}

}  // namespace tandor
