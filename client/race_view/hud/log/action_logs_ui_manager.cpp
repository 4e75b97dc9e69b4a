/*
 * Turns race events into lines of the action log. InitializeSystem prepares the formatter and the
 * icons and subscribes the handlers; those that log resolve names through NameOf, have the text
 * composed and hand it to LogIntoUI. When a line has faded out, the movement system takes it off
 * the stack and destroys it. The timeout warning adds no line but moves the whole log down.
 */
#include "client/race_view/hud/log/action_logs_ui_manager.h"

#include "client/race/race_dispatcher.h"
#include "platform/base/log.h"
#include "platform/engine/animation/tweens.h"
#include "platform/engine/text/rich_text.h"
#include "simulation/model/sim_game.h"

namespace tandor {

template <class LogEvent>
void ActionLogsUIManager::OnLogAction(const LogEvent& event) {
    const sim::CardData* card = event.Game().Verified().Cards().GetCardData(event.cardId);
    if (!card) return Log::Warning("[ActionLogsUIManager]::OnLogAction() card data with id {0} is null", event.cardId);

    const std::string actor =
        (event.actionPlayer == event.targetPlayer ? "oops, " : "") + NameOf(event.Game(), event.actionPlayer);
    const std::string target = NameOf(event.Game(), event.targetPlayer);
    // Known at compile time from the event's type, yet both formatter calls must compile for
    // either event.
    constexpr bool IS_REACTION = std::is_same_v<LogEvent, sim::EventReactionActionLogEvent>;
    LogIntoUI(IS_REACTION ? _textFormatter->GetReactionLogText(actor, target, *card, event.effectType)
                          : _textFormatter->GetLogText(actor, target, *card, event.effectType));
}

void ActionLogsUIManager::InitializeSystem() {
    // The handlers use the formatter unchecked, so it is filled before the first of them is
    // subscribed.
    _textFormatter.emplace(actionLogsConfig);
    ActionLogsConfig::AddEffectSprites();

    sim::SimDispatcher& race = RaceDispatcher();
    race.On<sim::EventActionLogEvent>().Subscribe(*this, &ActionLogsUIManager::OnLogAction<sim::EventActionLogEvent>);
    race.On<sim::EventReactionActionLogEvent>().Subscribe(
        *this, &ActionLogsUIManager::OnLogAction<sim::EventReactionActionLogEvent>);
    race.On<sim::EventReactionStart>().Subscribe(*this, &ActionLogsUIManager::OnReactionStart);
    race.On<sim::EventBotDead>().Subscribe(*this, &ActionLogsUIManager::OnBotDead);
    race.On<sim::EventBotLapChanged>().Subscribe(*this, &ActionLogsUIManager::OnLapChanged);
    race.On<sim::EventRaceTimeoutWarning>().Subscribe(*this, &ActionLogsUIManager::RaceTimeoutWarning);
}

void ActionLogsUIManager::OnReactionStart(const sim::EventReactionStart& event) {
    LogIntoUI(LogTextFormatter::CreateReactionText(NameOf(event.Game(), event.bot.PlayerId), "Reaction"));
}

void ActionLogsUIManager::OnBotDead(const sim::EventBotDead& event) {
    LogIntoUI(_textFormatter->CreateBotDeadText(NameOf(event.Game(), event.bot.PlayerId)));
}

void ActionLogsUIManager::OnLapChanged(const sim::EventBotLapChanged& event) {
    // With a MaxValue of 3, just the change to a CurrentValue of 2 gets a line.
    if (event.bot.Lap.CurrentValue + 1 != event.bot.Lap.MaxValue) return;
    LogIntoUI(_textFormatter->CreateEndLapText(NameOf(event.Game(), event.bot.PlayerId)));
}

void ActionLogsUIManager::RaceTimeoutWarning(const sim::EventRaceTimeoutWarning&) {
    // The banner takes this share of the screen's height.
    constexpr float ROOM = 0.065f;
    ui::Box& box = ui::Box::Of(*this);
    // Both anchors move down by the same share, so the box keeps its height.
    for (float* anchor : {&box.anchorMin.y, &box.anchorMax.y})
        tween::To(box, *anchor, *anchor - ROOM, 1).SetEase(Ease::OutBack);
}

std::string ActionLogsUIManager::NameOf(const sim::SimGame& game, sim::PlayerSlot player) const {
    // A name may hold characters that rich text reads as tags. Escaping them before the name goes
    // into the line shows them as typed.
    return EscapeRichText(_textFormatter->GetPlayerName(game.Verified(), player));
}

void ActionLogsUIManager::LogIntoUI(std::string text) {
    const auto build = [](Object& root) { BuildLayout(*root.Add<ActionLogUI>()); };
    const auto line = GetObject().AddChild("ActionLogLine", build)->Get<ActionLogUI>();
    // Subscribed before SetLog starts the line's life, so that its end is not missed.
    line->LogUIDestroyed.Subscribe(movementSystem, &ActionLogsMovementSystem::RemoveLog);
    line->SetLog(std::move(text));
    movementSystem->NewLogAdded(*line);
}

}  // namespace tandor
