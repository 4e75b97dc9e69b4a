#include "simulation/rules/powers/core_boost_system.h"

#include "simulation/model/events.h"

namespace tandor::sim {
namespace {

PlayerBoostFrames BoostFramesOf(const SimFrame& frame, PlayerSlot player) {
    const PlayerBoostFrames* frames =
        frame.Resolve(frame.Singleton<CoreBoostData>().playersBoostCooldownDict).Find(player.Index());
    return frames ? *frames : PlayerBoostFrames{};
}

void Activate(SimFrame& frame, Bot& bot) {
    const CoreBoostTuning tuning = GetCoreBoostTuning(frame, bot);
    const auto after = [&](Fixed seconds) { return frame.Number() + (seconds * SimFrame::UpdateFPS).AsInt(); };
    const PlayerBoostFrames frames{.boostCooldownFinishFrame = after(tuning.cooldownSeconds),
                                   .boostFinishFrame = after(tuning.durationSeconds)};
    frame.Resolve(frame.Singleton<CoreBoostData>().playersBoostCooldownDict).Set(bot.PlayerId.Index(), frames);
    bot.IsCoreBoosting = true;
    frame.Raise<EventBotCoreBoosterChanged>(bot, true, frames.boostCooldownFinishFrame);
    const Fixed previous = bot.HealthAttribute.currentHealth;
    bot.HealthAttribute.RemoveHealth(HealthTypes::Health, tuning.healthCost);
    frame.Raise<EventBotHealthChanged>(previous, bot, EHealthChangeReason::CoreBoost);
}

void CheckBoostActivation(SimFrame& frame, Bot& bot) {
    if (!frame.GetPlayerCommand<ActivateCoreBoosterCommand>(bot.PlayerId)) return;
    if (bot.IsDead || bot.IsCoreBoosting || bot.IsIncorporeal || IsPlayerUnderCooldown(frame, bot.PlayerId)) return;

    if (HasEnoughHealthToActivate(frame, bot)) {
        Activate(frame, bot);
    } else {
        frame.Raise<EventTryBoostWithoutHealth>(bot);
    }
}

}  // namespace

void CoreBoostSystem::OnInit(SimFrame& frame) {
    frame.GetOrAddSingleton<CoreBoostData>().Initialize(frame);
}

void CoreBoostSystem::UpdateEntity(SimFrame& frame, EntityHandle, Bot& bot) {
    CheckBoostActivation(frame, bot);
    if (!bot.IsCoreBoosting) return;

    const PlayerBoostFrames frames = BoostFramesOf(frame, bot.PlayerId);
    if (!bot.IsDead && frames.boostFinishFrame >= frame.Number()) {
        return bot.Velocity.AddAffectedSpeed(GetCoreBoostTuning(frame, bot).speed);
    }
    bot.IsCoreBoosting = false;
    frame.Raise<EventBotCoreBoosterChanged>(bot, false, bot.IsDead ? -1 : frames.boostCooldownFinishFrame);
}

CoreBoostTuning GetCoreBoostTuning(const SimFrame& frame, const Bot& bot) {
    const CoreBoostData& data = frame.Singleton<CoreBoostData>();
    if (bot.FactionType == EFactionTypes::Styler) {
        return {data.stylerBoostDuration, data.stylerBoostCooldown, data.stylerSpeedBoost, data.stylerHealthCost};
    }
    return {data.coreBoostDuration, data.coreBoostCooldown, data.speedBoost, data.healthCost};
}

bool HasEnoughHealthToActivate(const SimFrame& frame, const Bot& bot) {
    return bot.HealthAttribute.currentHealth >= frame.Singleton<CoreBoostData>().minCostToUseCoreBoost;
}

bool IsPlayerUnderCooldown(const SimFrame& frame, PlayerSlot player) {
    return GetEndCooldownFrame(frame, player) >= frame.Number();
}

int GetEndCooldownFrame(const SimFrame& frame, PlayerSlot player) {
    return BoostFramesOf(frame, player).boostCooldownFinishFrame;
}

}  // namespace tandor::sim
