/*
 * Holds back news of harmful effects for a few ticks, then raises it as events. Registering queues
 * an entry with its effect and its target; a periodic update sends the entries that are due from
 * the front of the queue, and invalidating one takes it out before that. All of this works on one
 * list in a singleton container, which OnInit has to set up first.
 */
#include "simulation/rules/effects/action_log_system.h"

#include "simulation/model/events.h"

namespace tandor::sim {
namespace {

using Type = EEffectTypeBehavior;

constexpr int BATCH_TICKS = 5;

ListView<ActionLogData> Entries(SimFrame& frame) {
    return frame.Resolve(frame.Singleton<GameplayEffectLogsDataContainer>().ActionLogDatas);
}

bool CanEffectSendActionLog(Type type) {
    return type == Type::Damage || type == Type::Stun || type == Type::Burn || type == Type::SlowDown;
}

/// Whether the effect was going to land on the racer as it was then.
bool CanSendActionLog(Type type, const Bot& targetBot) {
    const bool shielded = targetBot.DebuffShield.CurrentValue.AsInt() > 0;
    switch (type) {
        case Type::SlowDown: return !shielded;
        case Type::Stun: return !shielded && !targetBot.IsStunned;
        case Type::Burn: return !shielded && targetBot.BurnBlock.CurrentValue.AsInt() <= 0;
        default: return true;
    }
}

void OnSendActionLog(SimFrame& frame, const GameplayEffect& effect, const Bot& targetBot) {
    if (!CanSendActionLog(effect.EffectType, targetBot)) return;

    // Effects thrown back by a reaction go out as an event of their own, with the same contents.
    if (effect.IsReaction) {
        frame.Raise<EventReactionActionLogEvent>(effect.Owner, targetBot.PlayerId, effect.CardId, effect.EffectType);
    } else {
        frame.Raise<EventActionLogEvent>(effect.Owner, targetBot.PlayerId, effect.CardId, effect.EffectType);
    }
}

}  // namespace

void ActionLogSystem::OnInit(SimFrame& frame) {
    frame.Singleton<GameplayEffectLogsDataContainer>().Initialize(frame);
}

void ActionLogSystem::Update(SimFrame& frame) {
    if (frame.Number() % BATCH_TICKS != 0) return;

    const auto entries = Entries(frame);
    // Entries are added with rising due ticks, so the loop can stop at the first one that isn't
    // due. An entry made at tick 12 is due at 17 and goes out at 15, since 17 is below 20; one
    // made at tick 10 goes out at 15 too. The wait is thus one to five ticks.
    while (!entries.empty() && entries[0].frame < frame.Number() + BATCH_TICKS) {
        OnSendActionLog(frame, entries[0].effect, entries[0].targetBot);
        entries.RemoveAt(0);
    }
}

void ActionLogSystem::RegisterActionLog(SimFrame& frame, GameplayEffect& effect, Bot& targetBot) {
    if (CanEffectSendActionLog(effect.EffectType))
        Entries(frame).Add({frame.Number() + BATCH_TICKS, effect, targetBot});
}

void ActionLogSystem::InvalidateActionLog(SimFrame& frame, GameplayEffect& effect, Bot& targetBot) {
    const auto entries = Entries(frame);
    // Matches by type and target only, not by card or owner, and takes the oldest such entry.
    const ActionLogData* withdrawn = entries.FindIf([&](const ActionLogData& entry) {
        return entry.effect.EffectType == effect.EffectType && entry.effect.Target == targetBot.PlayerId;
    });
    if (withdrawn) entries.RemoveAt(static_cast<int>(withdrawn - entries.begin()));
}

}  // namespace tandor::sim
