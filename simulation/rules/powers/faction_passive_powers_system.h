#pragma once

#include <string_view>

#include "simulation/model/sim_frame.h"

namespace tandor::sim {

/// What a faction gains from hurting the opponent: Boff stuns with a run of hits, and Tek knocks off scrap to collect.
class FactionPassivePowersSystem final : public EntitySystem<Bot>, public ISignalOnDamageTaken {
public:
    static constexpr std::string_view SCRAPMETAL_PROTOTYPE =
        "Resources/DB/EntityPrototypes/Drops/VFX_PRF_TEK_MetalPiece|EntityPrototype";
    bool StartEnabled() const override { return false; }
    void OnInit(SimFrame& frame) override;
    void UpdateEntity(SimFrame& frame, EntityHandle entity, Bot& bot) override;
    void OnDamageTaken(SimFrame& frame, PlayerSlot targetBot, PlayerSlot ownerBot, Fixed damage) override;
};

}  // namespace tandor::sim
