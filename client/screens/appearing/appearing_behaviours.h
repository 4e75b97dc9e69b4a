#pragma once

#include <string>

#include "client/screens/appearing/appearing_screen_behaviour.h"
#include "platform/engine/objects/component.h"

// A screen's layout adds one of these to the screen's own object. Without one the screen is instant.

namespace tandor {

class Animator;

namespace ui {
class Group;
}

/// A behaviour for which showing and hiding are two directions of one thing.
class AppearingBehaviour : public Component, public IAppearingScreenBehaviour {
public:
    Task<> Show() final { return SetActiveAsync(true); }
    Task<> Hide() final { return SetActiveAsync(false); }

protected:
    virtual Task<> SetActiveAsync(bool state) = 0;
};

/// Is there at once, and takes the pointer only while it is.
class InstantAppearingBehaviour final : public AppearingBehaviour {
private:
    Task<> SetActiveAsync(bool state) override;
};

/// Fades. The screen takes the pointer all the while, so this does not suit a popup that must be answered only once.
class CanvasGroupAppearingBehaviour final : public AppearingBehaviour {
public:
    explicit CanvasGroupAppearingBehaviour(float durationSeconds = 0.15f) : _duration(durationSeconds) {}

private:
    void OnCreate() override;
    Task<> SetActiveAsync(bool show) override;

    float _duration;
    Ref<ui::Group> _canvasGroup;
};

/// Sets a flag of an animator, and gives its clip time to play.
class AnimationAppearingBehaviour final : public AppearingBehaviour {
public:
    std::string keyName = "show";
    float animationDuration = 0.5f;
    Ref<Animator> animator;

private:
    Task<> SetActiveAsync(bool state) override;
};

/// Fires a trigger of an animator, and gives its clip time to play.
class TriggerAppearingBehaviour final : public AppearingBehaviour {
public:
    std::string showTrigger = "show";
    std::string hideTrigger = "hide";
    float showDuration = 0.5f;
    float hideDuration = 0.5f;
    Ref<Animator> animator;

private:
    Task<> SetActiveAsync(bool state) override;
};

}  // namespace tandor
