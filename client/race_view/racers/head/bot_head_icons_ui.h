#pragma once

#include "platform/engine/objects/object.h"
#include "platform/sim/values/handles.h"

namespace tandor {

class BoffStunHitsUIManager;

/// The markers above a racer's head, turned towards the camera: an armed reaction, and the hits that lead to a stun.
class BotHeadIconsUI : public Component {
public:
    Ref<Object> reactionIcon;
    Ref<BoffStunHitsUIManager> boffStunHitsUIManager;

    void InitiateBoffStunHitsUIManager(sim::PlayerSlot player, bool activated);

    void ActivateReaction() { SetReactiveCount(_reactiveCount + 1); }
    void DeactivateReaction() { SetReactiveCount(_reactiveCount - 1); }
    void ForceDeactivateReaction() { SetReactiveCount(0); }

protected:
    void OnCreate() override { ForceDeactivateReaction(); }
    void OnLateUpdate() override;

private:
    void SetReactiveCount(int count);

    int _reactiveCount = 0;
};

}  // namespace tandor
