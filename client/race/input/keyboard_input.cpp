/*
 * Collects key presses each frame and hands them out when a tick polls. Frames and ticks need not
 * coincide, so taps are stored in between, while boosting and looking behind act at once.
 */
#include "client/race/input/keyboard_input.h"

#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "platform/engine/input/input.h"

namespace tandor {

bool KeyboardInput::IsBoostKeyDown() {
    return Input::KeyDown(Key::W) || Input::KeyDown(Key::UpArrow);
}

void KeyboardInput::OnStart() {
    const auto settings = ServiceLocator::TryGet<EnvironmentSettingsProvider>();
    // Without a settings provider the editor is assumed, which leaves the brake enabled.
    const EnvironmentKind kind = settings ? settings->SelectedEnvironment() : EnvironmentKind::Editor;
    _brakeEnabled = kind == EnvironmentKind::Editor || kind == EnvironmentKind::DEV || kind == EnvironmentKind::INT;
}

void KeyboardInput::OnUpdate() {
    if (Input::KeyDown(Key::R)) LookBehind(true);
    if (Input::KeyUp(Key::R)) LookBehind(false);
    if (IsBoostKeyDown()) TryBoost();
    _tappedLeft |= Input::KeyDown(Key::A) || Input::KeyDown(Key::LeftArrow);
    _tappedRight |= Input::KeyDown(Key::D) || Input::KeyDown(Key::RightArrow);
}

void KeyboardInput::LookBehind(bool looking) {
    RearViewActive.Raise(looking);
    _lookingBehind = looking;
}

sim::Input KeyboardInput::PollInput() {
    // The exchange stands first so that it runs even while the key is held; otherwise the stored
    // tap would survive and steer again after the release.
    bool left = std::exchange(_tappedLeft, false) || Input::KeyHeld(Key::A) || Input::KeyHeld(Key::LeftArrow);
    bool right = std::exchange(_tappedRight, false) || Input::KeyHeld(Key::D) || Input::KeyHeld(Key::RightArrow);
    // Looking behind mirrors the steering: A held down then reports right.
    if (_lookingBehind) std::swap(left, right);
    return {.Brake = _brakeEnabled && Input::KeyHeld(Key::B), .Left = left, .Right = right};
}

}  // namespace tandor
