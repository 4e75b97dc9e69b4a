#pragma once

#include <optional>

#include "platform/engine/render/scene/mesh_renderer.h"
#include "simulation/model/records/bot.h"

namespace tandor {

/// Streaks the edges of the picture, the more the faster the local racer goes.
class SpeedLinesController : public Component {
public:
    static constexpr const char* POWER = "_SpeedLinesPower";

    Ref<gfx::MeshRenderer> meshRenderer;
    /// The first lines show this far below the racer's own top speed, in track units a tick.
    float baseSpeedLinesAmout = 0.2f;
    float speedLinesMultiplier = 2;

    /// The lines are hidden while any such effect lasts.
    void AddAntiLinesEffect() { SetAntiLinesEffects(_antilinesEffects + 1); }
    void RemoveAntiLinesEffect() { SetAntiLinesEffects(_antilinesEffects - 1); }
    void ResetAntiLinesEffect() { SetAntiLinesEffects(0); }

    /// From 0 to 1.
    float CalculateSpeedLinesValue(const sim::Bot& bot) const;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetAntiLinesEffects(int count);
    void OnRaceEnd();

    gfx::Material _material;
    std::optional<float> _botBaseVelocity;
    int _antilinesEffects = 0;
};

/// The template of the speed lines.
void BuildSpeedLines(Object& lines);

}  // namespace tandor
