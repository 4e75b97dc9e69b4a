#pragma once

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// Tells the client who did what to whom. Entries wait a few ticks, so that a reflection can still withdraw them.
class ActionLogSystem final : public SimSystem, public ISignalRegisterActionLog, public ISignalInvalidateActionLog {
public:
    void OnInit(SimFrame& frame) override;
    void Update(SimFrame& frame) override;
    void RegisterActionLog(SimFrame& frame, GameplayEffect& effect, Bot& targetBot) override;
    void InvalidateActionLog(SimFrame& frame, GameplayEffect& effect, Bot& targetBot) override;
};

}  // namespace tandor::sim
