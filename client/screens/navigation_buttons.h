#pragma once

#include "platform/engine/objects/component.h"

namespace tandor {

/// Makes the button on its object close the top screen.
class BackButton : public Component {
public:
    /// When false, the layout binds `Back` itself.
    bool subscribeAutomatically = true;

    void Back();

private:
    void OnCreate() override;
};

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
