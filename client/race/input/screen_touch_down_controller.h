#pragma once

#include "platform/engine/math.h"
#include "platform/engine/objects/component.h"

namespace tandor {

/// Notes on which half of the screen a touch or a click began, unless it began on the UI. A side stays hit until
/// `CleanUpStates`, so that a frame without a tick loses no tap.
class ScreenTouchDownController : public Component {
public:
    bool GetLeft() const { return _onLeft; }
    bool GetRight() const { return _onRight; }
    void LeftSideHit() { _onLeft = true; }
    void RightSideHit() { _onRight = true; }
    void CleanUpStates() { _onLeft = _onRight = false; }

    /// The point is in window pixels.
    void StartAction(Vec2 point);

protected:
    void OnUpdate() override;

private:
    bool _onLeft = false;
    bool _onRight = false;
};

}  // namespace tandor
