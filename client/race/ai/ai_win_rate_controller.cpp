/*
 * Keeps a percentage in the preferences across runs and, while the constants enable it, sends the
 * simulation whether hard mode is on. A change is clamped and saved at once, and hard mode follows
 * from the value reaching 100.
 */
#include "client/race/ai/ai_win_rate_controller.h"

#include <algorithm>

#include "client/app/service_locator.h"
#include "client/content/balancing_manager.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/running/sim_runner.h"
#include "platform/engine/storage/preferences.h"

namespace tandor {

void AIWinRateController::OnCreate() {
    ServiceLocator::Replace(*this);
    _currentPercentageToActivateHardMode = Preferences::GetInt(CURRENT_PERCENTAGE_TO_ACTIVATE_HARD_MODE_KEY);
    if (!Preferences::HasKey(CURRENT_PERCENTAGE_TO_ACTIVATE_HARD_MODE_KEY)) Store();
}

void AIWinRateController::CheckHardModeActivation() {
    if (!IsWinRateEnabled()) return;
    // The command is sent in both cases, so it also tells the simulation that hard mode is off.
    SimRunner::SendCommand(PlayersRefContainer::MainPlayerRef(), sim::HardModeCommand{HardModeActivated()});
    Log::Info("[AIWinRateController]::CheckHardModeActivation()");
}

void AIWinRateController::SetCurrentPercentage(int toSum) {
    if (!IsWinRateEnabled()) return;
    // The sum is made in 64 bits so that a large step cannot overflow before the clamp: 90 plus 25
    // becomes 100, and 10 minus 30 becomes 0.
    const std::int64_t sum = std::int64_t{_currentPercentageToActivateHardMode} + toSum;
    _currentPercentageToActivateHardMode = static_cast<int>(std::clamp<std::int64_t>(sum, 0, 100));
    Store();
}

bool AIWinRateController::IsWinRateEnabled() {
    if (!_gameConstantsDatabase)
        _gameConstantsDatabase = ServiceLocator::Get<BalancingManager>()->GetConstantsDatabase();
    return _gameConstantsDatabase && _gameConstantsDatabase->AI_WIN_RATE_ENABLED;
}

void AIWinRateController::Store() const {
    Preferences::SetInt(CURRENT_PERCENTAGE_TO_ACTIVATE_HARD_MODE_KEY, _currentPercentageToActivateHardMode);
    Preferences::Save();
}

}  // namespace tandor
