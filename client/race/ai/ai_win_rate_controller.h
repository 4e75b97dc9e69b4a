#pragma once

#include "platform/engine/objects/component.h"

namespace tandor {
namespace sim {
struct GameConstantsDatabase;
}  // namespace sim

/// Remembers how well the player has been doing against the AI, and tells each race whether hard mode is on.
class AIWinRateController : public Component {
public:
    static constexpr const char* CURRENT_PERCENTAGE_TO_ACTIVATE_HARD_MODE_KEY =
        "current_percentage_to_activate_hard_mode";

    bool HardModeActivated() const { return _currentPercentageToActivateHardMode >= 100; }

    /// The constants that tell whether the win rate counts; the HUD hands them over as it starts. None leaves them to
    /// be looked up in the balancing manager when first needed.
    void Init(const sim::GameConstantsDatabase* gameConstantsDatabase) {
        _gameConstantsDatabase = gameConstantsDatabase;
    }

    // Both do nothing unless the constants have `AI_WIN_RATE_ENABLED`.

    void CheckHardModeActivation();
    /// Adds to the percentage, which stays between 0 and 100.
    void SetCurrentPercentage(int toSum);

protected:
    void OnCreate() override;

private:
    bool IsWinRateEnabled();
    void Store() const;

    const sim::GameConstantsDatabase* _gameConstantsDatabase = nullptr;
    int _currentPercentageToActivateHardMode = 0;
};

}  // namespace tandor
