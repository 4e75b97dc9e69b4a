#pragma once

#include <string>

#include "platform/engine/render/scene/mesh_renderer.h"
#include "platform/engine/space/trigger_volume.h"

namespace tandor {

/// A zone that recolours the fog and the lane lines when the race camera enters it.
class FogTrigger : public Component {
public:
    static constexpr const char* PLAYER_TAG = "Player";
    static constexpr const char* FOG_COLOR = "_Color";
    static constexpr const char* LINES_COLOR = "_TrackLinesColor";

    Color fogColor;
    Color trackColor;
    /// Whole blends a second.
    float lerpVelocity = 1;
    /// Optional.
    Ref<gfx::MeshRenderer> trackRenderer;

protected:
    void OnAttach() override;

private:
    void OnEntered(Ref<Collider> collider);
    Routine ChangeMaterialColor(gfx::Material material, Color target, std::string property);
};

}  // namespace tandor
