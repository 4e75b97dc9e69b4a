/*
 * Lets a player pay health for a timed burst of speed. The ticks in which a boost and its cooldown
 * end are kept per slot in CoreBoostData, and IsCoreBoosting on the racer says whether speed is
 * due. A command is handled before the speed is added, so a boost takes effect in the tick that
 * starts it. OnInit has to create the singleton, since the other methods read it.
 */
#include "simulation/rules/powers/core_boost_system.h"

#include "platform/base/log.h"
#include "simulation/model/events.h"

namespace tandor::sim {
namespace {

const PlayerBoostFrames* FindBoostFrames(const SimFrame& frame, PlayerSlot player) {
    return frame.Resolve(frame.Singleton<CoreBoostData>().playersBoostCooldownDict).Find(player.Index());
}

PlayerBoostFrames BoostFramesOf(const SimFrame& frame, PlayerSlot player) {
    // A racer who has not boosted yet has no entry; the default must hold a cooldown end before
    // the current tick, or the first boost would be refused.
    const PlayerBoostFrames* frames = FindBoostFrames(frame, player);
    return frames ? *frames : PlayerBoostFrames{};
}

void Activate(SimFrame& frame, Bot& bot) {
    const CoreBoostTuning tuning = GetCoreBoostTuning(frame, bot);
    // Both spans run from the tick of activation, so the cooldown overlaps the boost instead of
    // following it. At 60 ticks a second, 1.5 seconds begun in tick 200 end in tick 290.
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

    // Death ends the boost at once and reports -1 as the cooldown's end, while the stored cooldown
    // stays as it is.
    if (bot.IsDead) {
        bot.IsCoreBoosting = false;
        return frame.Raise<EventBotCoreBoosterChanged>(bot, false, -1);
    }
    const PlayerBoostFrames* frames = FindBoostFrames(frame, bot.PlayerId);
    if (!frames) {
        return Log::Error("[CoreBoostSystem]: Player ref must had been added before this line... PlayerRef{0}",
                          bot.PlayerId);
    }
    // The finish tick itself still gets the speed.
    if (frames->boostFinishFrame >= frame.Number()) {
        return bot.Velocity.AddAffectedSpeed(GetCoreBoostTuning(frame, bot).speed);
    }
    bot.IsCoreBoosting = false;
    frame.Raise<EventBotCoreBoosterChanged>(bot, false, frames->boostCooldownFinishFrame);
}

CoreBoostTuning GetCoreBoostTuning(const SimFrame& frame, const Bot& bot) {
    const CoreBoostData& data = frame.Singleton<CoreBoostData>();
    if (bot.FactionType == EFactionTypes::Styler) {
        // The values are matched by position, so duration, cooldown, speed and cost have to stand
        // in the order in which CoreBoostTuning declares them.
        return {data.stylerBoostDuration, data.stylerBoostCooldown, data.stylerSpeedBoost, data.stylerHealthCost};
    }
    return {data.coreBoostDuration, data.coreBoostCooldown, data.speedBoost, data.healthCost};
}

bool HasEnoughHealthToActivate(const SimFrame& frame, const Bot& bot) {
    // One threshold serves all factions, apart from the cost that GetCoreBoostTuning gives; health
    // equal to it is enough.
    return bot.HealthAttribute.currentHealth >= frame.Singleton<CoreBoostData>().minCostToUseCoreBoost;
}

bool IsPlayerUnderCooldown(const SimFrame& frame, PlayerSlot player) {
    // The tick in which the cooldown finishes is still blocked; a new boost can start in the one
    // after it.
    return GetEndCooldownFrame(frame, player) >= frame.Number();
}

int GetEndCooldownFrame(const SimFrame& frame, PlayerSlot player) {
    return BoostFramesOf(frame, player).boostCooldownFinishFrame;
}

}  // namespace tandor::sim
