#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/input/key.h"
#include "platform/engine/objects/object.h"

namespace tandor::test {

/// What a player could not have done. Its message lists the texts on the screen, and it fails the test.
class DriverError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Plays the running engine as a player would: through real input events and real hit testing.
///
/// A widget is known by its object's name or by a text that it shows; "Dialog/OK" looks inside another. Of several
/// that match, the frontmost one that can be used is taken.
class Driver {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60;

    /// The game time that passes in each frame.
    double frameSeconds = FRAME_SECONDS;

    /// Paces the frames by the machine's clock, for tests whose peer lives in real time.
    bool realTime = false;

    explicit Driver(ManualClock& clock) : _clock(clock) {}

    /// Offscreen when TANDOR_SHOTS asks for pictures, and otherwise headless.
    static DisplayMode Display();

    void Step(int frames = 1);
    void Wait(double seconds);

    /// Steps until the condition holds, for at most this much game time, and fails naming `what`. The game's clock
    /// barely moves while a request is on its way, so a slow machine causes no time-out; in real time the game's time
    /// is the machine's, and scales with `Patience`.
    void WaitUntil(const std::function<bool()>& condition, const std::string& what, double seconds = 30);
    void WaitForText(const std::string& text, double seconds = 30);
    void WaitUntilGone(const std::string& widget, double seconds = 30);

    /// Empty if nothing of that name shows.
    Ref<Object> Find(const std::string& widget) const;
    /// False if it is missing, hidden, covered or disabled.
    bool CanTap(const std::string& widget);
    bool CanTap(Object& widget);

    /// What shows and takes the pointer, from the front to the back. A tap may still not reach or use one of them,
    /// which `CanTap` and `TryTap` tell, and a scroll view scrolls to it for that.
    std::vector<Ref<Object>> Candidates();

    /// The texts that show, from the back to the front, without tags.
    std::vector<std::string> Texts() const;
    /// Whether one of them contains this.
    bool Shows(const std::string& text) const;
    /// The texts inside a widget, joined by spaces.
    std::string TextOf(const std::string& widget) const;

    /// Scrolls to the widget if need be. Throws unless the tap reaches it and it is enabled.
    void Tap(const std::string& widget);
    void Tap(Object& widget);
    void Tap(const Component& widget) { Tap(widget.GetObject()); }
    /// Taps it unless it cannot be tapped, and says which.
    bool TryTap(Object& widget);
    /// Waits for the widget to become ready first.
    void TapWhenReady(const std::string& widget, double seconds = 30);
    void Hover(const std::string& widget);
    void Hold(const std::string& widget, double seconds);
    void Drag(const std::string& widget, Vec2 by);

    // The mouse by hand, in canvas units.

    void MoveTo(Vec2 point);
    void Press(Vec2 point);
    void Release(Vec2 point);
    void TapAt(Vec2 point);

    void PressKey(Key key);
    void Type(const std::string& text);
    /// Taps a text field and types over what it holds.
    void Fill(const std::string& field, const std::string& text);

    /// Saves NAME.png in the folder TANDOR_SHOTS, if that is set.
    void Screenshot(const std::string& name);

private:
    std::vector<Ref<Object>> Matches(const std::string& widget) const;
    Object& Require(const std::string& widget);
    Vec2 PointOn(Object& widget);
    [[noreturn]] void Fail(const std::string& problem) const;

    ManualClock& _clock;
};

}  // namespace tandor::test
