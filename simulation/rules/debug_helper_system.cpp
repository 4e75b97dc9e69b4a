/*
 * Turns the debug command a player slot sends in a tick into a change to the race, provided the
 * frame allows debug commands. The text is parsed first; commands that concern the whole race are
 * carried out directly, and the rest fall through to a single racer, with the command's value read
 * as that racer's slot. Speed, armor and damage are changed through ordinary gameplay effects,
 * which then act like those of a played card. The speed and pulse commands find their effect again
 * by card id or effect id, so those ids tie together the code that creates, edits and resets an
 * effect.
 */
#include "simulation/rules/debug_helper_system.h"

#include "platform/base/log.h"
#include "simulation/model/databases/card_ids_static.h"
#include "simulation/model/events.h"
#include "simulation/rules/effects/effect_creation.h"
#include "simulation/rules/effects/health.h"
#include "simulation/rules/racers.h"
#include "simulation/rules/track/obstacles.h"

namespace tandor::sim {
namespace {

using Command = DebugHelperCommand::DebugCommandType;

constexpr Fixed SPEED_STEP = 0.1_fx;
constexpr Fixed NEAR_THE_LINE = 0.85_fx;
constexpr int DAMAGE = 10;
constexpr int PLENTY = DebugHelperCommand::ADD_TO_HEALTH_VALUE;
constexpr std::string_view PASSIVE_PULSE_ID = "passive-pulse";

/// By its name in any letter case, or by its number.
std::optional<Command> ParseCommand(std::string_view text) {
    // The enumerators are tried in turn and the first match wins, whether by name or by number.
    for (const auto& [command, name] : Enumerators<Command>()) {
        if (EqualsIgnoreCase(text, name) || ParseInt(text) == static_cast<int>(command)) return command;
    }
    return std::nullopt;
}

template <class Predicate>
GameplayEffect* LastEffectOn(SimFrame& frame, const Bot& bot, Predicate matches) {
    // Overwritten on each match, so the result is the last match in iteration order, or null when
    // the racer has none.
    GameplayEffect* last = nullptr;
    for (GameplayEffect& effect : frame.All<GameplayEffect>()) {
        if (effect.Target == bot.PlayerId && matches(effect)) last = &effect;
    }
    return last;
}

// ModifyBotSpeed creates this effect only when the racer has none, so repeated steps gather in one
// effect instead of piling up.
GameplayEffect* GetDebugSpeedEffect(SimFrame& frame, const Bot& bot) {
    return LastEffectOn(frame, bot,
                        [](const GameplayEffect& effect) { return effect.CardId == CardIDsStatic::DEBUG_SPEED_MODE; });
}

GameplayEffect* GetPassivePulseEffect(SimFrame& frame, const Bot& bot) {
    return LastEffectOn(frame, bot,
                        [](const GameplayEffect& effect) { return effect.CardEffectId == PASSIVE_PULSE_ID; });
}

void ModifyBotSpeed(SimFrame& frame, const Bot& bot, Fixed step, std::optional<Fixed> ceiling = {}) {
    if (GameplayEffect* effect = GetDebugSpeedEffect(frame, bot)) {
        // Without a ceiling the upper bound is one step above the present value and never binds:
        // 0.3 with a step of 0.1 may reach 0.4, and does. With a ceiling of 0, as slow motion
        // passes, -0.1 plus 0.1 stops at 0, and a racer sped up to 0.3 drops straight to 0. The
        // floor is -1 in both cases.
        effect->Value = Clamp(effect->Value + step, -1, ceiling.value_or(effect->Value + Abs(step)));
        return;
    }

    // The effect never runs out by itself; it stays until ResetBotSpeed destroys it.
    CreateSimulationEffect(frame, bot.PlayerId, CardIDsStatic::DEBUG_SPEED_MODE,
                           {.id = "debug-speed-mod",
                            .type = EEffectTypeBehavior::SpeedUp,
                            .application = EEffectApplicationType::InitialEffect,
                            .value = step,
                            .durationTicks = EffectSpec::FOREVER});
}

void SendPlayersToEndOfRace(SimFrame& frame) {
    const int laps = frame.Constants().NUM_LAPS;
    int lane = 0;
    for (Bot& bot : frame.All<Bot>()) {
        QTransform& place = bot.GetTransform(frame);
        bot.Lap.Set(laps - 1);
        place.Position.Set(place.Position.MaxValue * NEAR_THE_LINE);
        place.TotalPosition.Set(place.Position.MaxValue * laps * NEAR_THE_LINE);
        // Each racer gets a lane of its own, counted from 0, because all of them are put at the
        // same position along the lap.
        place.Lane.Set(lane++);
    }
}

void ChangeLaps(SimFrame& frame, int change) {
    for (Bot& bot : frame.All<Bot>()) {
        // The race keeps at least one lap: from 1, a change of -1 gives 0, which is raised back to
        // 1. Only the maximum moves; the racer's current lap stays as it is.
        bot.Lap.MaxValue = Max(bot.Lap.MaxValue + change, 1);
        frame.Raise<EventBotPositionChanged>(bot, bot.GetTransform(frame));
    }
}

void ResetPulseRegen(SimFrame& frame, const Bot& bot) {
    GameplayEffect* effect = GetPassivePulseEffect(frame, bot);
    const CardEffectData* original = frame.InitialEffects().GetEffectData(PASSIVE_PULSE_ID);
    // Takes the value from the effect's definition, so any number of doublings is undone at once.
    // Nothing happens if the racer lacks the effect or the definition isn't found.
    if (effect && original) effect->Value = original->Value;
}

void ExecuteOnRacer(SimFrame& frame, Command command, Bot& bot) {
    switch (command) {
        case Command::IncreaseBotSpeed: return ModifyBotSpeed(frame, bot, SPEED_STEP);
        case Command::DecreaseBotSpeed: return ModifyBotSpeed(frame, bot, -SPEED_STEP);
        case Command::ResetBotSpeed:
            // Destroys the effect instead of setting its value to zero, so the next speed command
            // starts again from a single step.
            if (const GameplayEffect* effect = GetDebugSpeedEffect(frame, bot)) frame.Destroy(effect->EffectEntityRef);
            return;
        case Command::AddBotHealth: return Heal(frame, bot, PLENTY);
        case Command::AddBotShield: return AddShield(frame, bot, PLENTY);
        case Command::AddBotArmor:
            return CreateSimulationEffect(
                frame, bot.PlayerId, CardIDsStatic::DEBUG_ADD_ARMOR,
                {.id = "debug-add-armor", .type = EEffectTypeBehavior::Armor, .value = PLENTY});
        case Command::RemoveBotHealth:
            return CreateSimulationEffect(frame, bot.PlayerId, CardIDsStatic::DEBUG_DAMAGE,
                                          {.id = "debug-damage", .type = EEffectTypeBehavior::Damage, .value = DAMAGE});
        case Command::AddPulsePipeRegen:
            // More than a full bar a tick fills the bar all the same, and doubling on past it would wrap round to a
            // regeneration that drains the racer below anything a race can hold.
            if (GameplayEffect* effect = GetPassivePulseEffect(frame, bot)) {
                // With a bar of 10, a value of 4 becomes 8, then 10, and stays at 10.
                effect->Value = Min(effect->Value * 2, bot.Pulses.MaxValue);
            }
            return;
        case Command::ResetPulsePipeRegen: return ResetPulseRegen(frame, bot);
        case Command::SetPulseToZero: return bot.Pulses.Set(0);
        case Command::SetPulseToFull: return bot.Pulses.Add(bot.Pulses.MaxValue);
        default: return;
    }
}

// The meaning of the value depends on the command: a switch for StopBots, a slot index for
// commands on one racer, and unused by the others handled here.
void Execute(SimFrame& frame, Command command, int value) {
    switch (command) {
        case Command::SendPlayersToEndOfRace: return SendPlayersToEndOfRace(frame);
        case Command::IncreaseLaps: return ChangeLaps(frame, 1);
        case Command::DecreaseLaps: return ChangeLaps(frame, -1);
        case Command::ToggleObstacles: return frame.SetEnabled<ObstacleSystem>(!frame.IsEnabled<ObstacleSystem>());
        case Command::ToggleSpeedModifiers:
            // Each pad is flipped from its own state, so a mixture of enabled and disabled pads
            // stays a mixture.
            for (ActiveSpeedModifier& pad : frame.All<ActiveSpeedModifier>()) pad.isEnabled = !pad.isEnabled;
            return;
        case Command::StopBots:
            // A value of 1 stuns every racer; any other value frees them all, including those
            // stunned by a card.
            for (Bot& bot : frame.All<Bot>()) bot.IsStunned = value == 1;
            return;
        case Command::IncreaseSlowMotion:
        case Command::DecreaseSlowMotion:
            for (const Bot& bot : frame.All<Bot>())
                ModifyBotSpeed(frame, bot, command == Command::IncreaseSlowMotion ? -SPEED_STEP : SPEED_STEP, 0);
            return;
        default:
            // A command for a slot without a racer is dropped silently.
            if (Bot* bot = FindBot(frame, PlayerSlot::FromIndex(value))) ExecuteOnRacer(frame, command, *bot);
    }
}

}  // namespace

void DebugHelperSystem::Update(SimFrame& frame) {
    if (!frame.AllowsDebugCommands()) return;

    // Slots are served in ascending order, so when two send commands in one tick, the later slot
    // acts on what the earlier one left. The sender's slot doesn't pick the racer; the value does.
    for (int slot = 0; slot < MAX_PLAYERS; ++slot) {
        const auto* order = frame.GetPlayerCommand<DebugHelperCommand>(PlayerSlot::FromIndex(slot));
        if (!order) continue;
        if (const std::optional<Command> command = ParseCommand(order->DebugType.value_or(""))) {
            Execute(frame, *command, order->Value);
        } else {
            // Text that matches no command is logged, and the remaining slots are still served.
            Log::Error("Invalid Debug Command: {0}", order->DebugType);
        }
    }
}

}  // namespace tandor::sim
