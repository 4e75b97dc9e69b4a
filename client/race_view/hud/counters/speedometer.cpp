/*
 * Turns the watched racer's race events into one call to Show, which sets the number and the bars
 * together. OnStart shows 0, subscribes the three handlers and starts ChooseRacer, which settles
 * whose events count. The handlers compare the event's racer with _currentPlayerRef and ignore
 * everyone else. SpectatorChangedTargetBot replaces that slot later, so the next event of the new
 * racer refreshes the display.
 */
#include "client/race_view/hud/counters/speedometer.h"

#include "client/app/service_locator.h"
#include "client/content/balancing/json_reader.h"
#include "client/content/balancing_manager.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "client/race/spectator/spectate_service.h"
#include "platform/base/text.h"

namespace tandor {

void Speedometer::OnStart() {
    Show(0);
    RaceDispatcher().On<sim::EventBotPositionChanged>().Subscribe(*this, &Speedometer::UpdateBotPosition);
    RaceDispatcher().On<sim::EventBotDead>().Subscribe(*this, &Speedometer::BotDead);
    RaceDispatcher().On<sim::EventBotStun>().Subscribe(*this, &Speedometer::BotStun);
    StartRoutine(ChooseRacer());
}

Routine Speedometer::ChooseRacer() {
    // A spectator has a racer to start with at once, while a player's slot may take some frames to
    // become valid.
    if (ServiceLocator::ContainsInstanceOf<SpectateService>()) {
        _currentPlayerRef = PlayersRefContainer::SpectatorInitialPlayerRef;
        co_return;
    }
    while (!PlayersRefContainer::MainPlayerRef().IsValid()) co_await NextFrame();
    _currentPlayerRef = PlayersRefContainer::MainPlayerRef();
}

void Speedometer::UpdateBotPosition(const sim::EventBotPositionChanged& event) {
    if (event.bot.PlayerId != _currentPlayerRef) return;
    const DrivonAttributes& attributes = ServiceLocator::Get<BalancingManager>()->DrivonAttributesConfig;
    Show(JsonReader::SpeedToKilometersPerHour(event.bot.Velocity.GetTotalSpeed(), attributes));
}

void Speedometer::BotDead(const sim::EventBotDead& event) {
    if (event.bot.PlayerId == _currentPlayerRef) Show(0);
}

void Speedometer::BotStun(const sim::EventBotStun& event) {
    if (event.stunEnabled && event.playerStunned == _currentPlayerRef) Show(0);
}

void Speedometer::Show(int speedInKmh) {
    totalSpeedtext->SetText(ToText(speedInKmh));

    const int count = static_cast<int>(bars.size());
    // With ten bars and a maxSpeed of 250 a bar stands for 25 km/h, so 60 lights two. The first
    // lights at any speed above 0, and the zero checks keep both divisions defined.
    const int speedPerBar = count > 0 ? maxSpeed / count : 0;
    const int full = speedPerBar > 0 ? speedInKmh / speedPerBar : 0;
    for (int i = 0; i < count; ++i) bars[i]->SetEnabled(i == 0 ? speedInKmh > 0 : i < full);
}

}  // namespace tandor
