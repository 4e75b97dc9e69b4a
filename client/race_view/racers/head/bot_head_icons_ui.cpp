/*
 * Counts armed reactions to switch one icon on or off, passes the hit markers their player, and
 * turns the whole object towards the main camera.
 */
#include "client/race_view/racers/head/bot_head_icons_ui.h"

#include "client/race_view/hand/boff/boff_stun_hits_ui_manager.h"
#include "platform/engine/render/scene/camera.h"

namespace tandor {

void BotHeadIconsUI::InitiateBoffStunHitsUIManager(sim::PlayerSlot player, bool activated) {
    boffStunHitsUIManager->Initialize(player, activated, false);
}

void BotHeadIconsUI::SetReactiveCount(int count) {
    // A knock-out clears the count before the reactions themselves end.
    _reactiveCount = std::max(count, 0);
    reactionIcon->SetActive(_reactiveCount > 0);
}

void BotHeadIconsUI::OnLateUpdate() {
    const Ref<gfx::Camera> camera = gfx::Camera::Main();
    if (!camera) return;
    const Vec3 forward = camera->GetTransform().Forward();
    // Dropping y keeps the icons upright: a camera facing {0, -0.6, 0.8} gives {0, 0, -0.8}, which
    // looks back along the ground.
    GetTransform().SetRotation(LookRotation({-forward.x, 0, -forward.z}));
}

}  // namespace tandor
