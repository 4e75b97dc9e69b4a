/*
 * Tracks, for each racer, the tick at which each stacked effect type ends. The add signal opens or
 * extends an entry, and the update removes entries whose tick has come; both switch the racer's
 * state through `ToggleEffect`. The entries live in the `GameplayEffectData` singleton, so until
 * that exists the update does nothing and the signals log an error.
 */
#include "simulation/rules/effects/effect_stacking_system.h"

#include <algorithm>

#include "platform/base/log.h"
#include "simulation/model/events.h"

namespace tandor::sim {
namespace {

bool HasEffectData(const SimFrame& frame, std::string_view operation) {
    if (frame.FindSingleton<GameplayEffectData>()) return true;
    Log::Error("[{0}]:{1}() struct GameplayEffectData is not initialized yet.", "EffectStackingSystem", operation);
    return false;
}

/// The tick at which each stacked state of the racer ends; empty for a racer that never had one.
auto EndFramesOf(SimFrame& frame, const Bot& bot) {
    const EffectStack* stack =
        frame.Resolve(frame.Singleton<GameplayEffectData>().botToEffectStackDict).Find(bot.PlayerId.Index());
    return frame.Resolve((stack ? *stack : EffectStack{}).effectStacksEndFrame);
}

// Stun alone changes the racer; other types are merely timed.
void ToggleEffect(SimFrame& frame, bool isEffectOn, EEffectTypeBehavior effectType, Bot& targetBot) {
    if (effectType != EEffectTypeBehavior::Stun) return;
    targetBot.IsStunned = isEffectOn;
    frame.Raise<EventBotStun>(isEffectOn, targetBot.PlayerId);
}

}  // namespace

void EffectStackingSystem::UpdateEntity(SimFrame& frame, EntityHandle, Bot& bot) {
    if (!frame.FindSingleton<GameplayEffectData>()) return;

    const auto endFrames = EndFramesOf(frame, bot);
    // The index stays put after a removal, because the next entry is expected to move into the
    // gap.
    for (int i = 0; i < endFrames.size();) {
        if (const auto stacked = endFrames.begin()[i]; stacked.Value <= frame.Number()) {
            RemoveStackingEffect(frame, stacked.Key, bot);
        } else {
            ++i;
        }
    }
}

void EffectStackingSystem::AddStackingEffect(SimFrame& frame, GameplayEffect& effect, Bot& targetBot) {
    if (!HasEffectData(frame, "AddStackingEffect")) return;

    EffectStack& stack =
        frame.Resolve(frame.Singleton<GameplayEffectData>().botToEffectStackDict).GetOrAdd(targetBot.PlayerId.Index());
    if (!stack.effectStacksEndFrame.IsValid()) frame.Allocate(stack.effectStacksEndFrame);
    const auto endFrames = frame.Resolve(stack.effectStacksEndFrame);
    const Fixed duration = Fixed(effect.EndFrame) - effect.InitialFrame;
    // With an end at tick 130, a further stun of 20 ticks and a multiplier of 0.5 would move it to
    // 140. Other types add their full duration.
    if (Fixed* endFrame = endFrames.Find(effect.EffectType)) {
        *endFrame += effect.EffectType == EEffectTypeBehavior::Stun
                         ? duration * frame.Constants().STUN_STACKING_MULTIPLIER
                         : duration;
    } else {
        // The first one counts from the current tick, not from the effect's `InitialFrame`. Only
        // here is the state switched on, so extending a stun raises no second event.
        endFrames.Set(effect.EffectType, duration + frame.Number());
        ToggleEffect(frame, true, effect.EffectType, targetBot);
    }
}

void EffectStackingSystem::RemoveStackingEffect(SimFrame& frame, EEffectTypeBehavior effectType, Bot& targetBot) {
    if (!HasEffectData(frame, "RemoveStackingEffect")) return;
    if (const auto endFrames = EndFramesOf(frame, targetBot); !endFrames.empty()) endFrames.Remove(effectType);
    ToggleEffect(frame, false, effectType, targetBot);
}

}  // namespace tandor::sim
