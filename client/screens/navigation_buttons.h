#pragma once

#include "platform/engine/objects/component.h"

namespace tandor {

/// Makes the button on its object close the screen that it sits in.
class CloseScreenButton : public Component {
public:
    /// When false, the layout binds `Close` itself.
    bool subscribeAutomatically = true;

    void Close();

private:
    void OnCreate() override;
};

}  // namespace tandor
