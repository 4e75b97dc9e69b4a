/*
 * Plays the part of a user for tests: it finds widgets by name or shown text, waits for them, and
 * sends mouse and key events while it advances the engine frame by frame. A name goes through
 * Matches and Require to one object, and PointOn scrolls that into view and looks for a spot where
 * a tap would reach it. The event is then pushed, and Step runs the frame that handles it. A
 * failure throws an error that lists the texts on the screen.
 */
#include "tests/support/driver.h"

#include <cstdlib>
#include <optional>

#include "platform/engine/http/http.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/ui/ui.h"
#include "tests/support/patience.h"

namespace tandor::test {
namespace {

/// How much longer than its game time a wait may last on the machine's clock, before the scale of the patience.
constexpr double PATIENCE_SECONDS = 120;
/// What each frame of a wait leaves to other threads and processes.
constexpr double BREATH_SECONDS = 0.0005;
/// How long a frame of a wait holds still for the network.
constexpr double REPLY_SECONDS = 0.25;
constexpr int DRAG_FRAMES = 10;

/// The stage as it stands, looked at once for all the hit tests that a widget takes, and again after a scroll. A look
/// walks the whole tree, as a frame does.
class Sight {
public:
    // The reference holds until Moved drops the look, and so do the pointers that Of gives out.
    const std::vector<ui::ShownBox>& All() {
        if (!_all) _all = ui::Stage::Shown();
        return *_all;
    }

    /// How the box stands now, if it shows.
    const ui::ShownBox* Of(const ui::Box& box) {
        const auto found = std::ranges::find(All(), &box, &ui::ShownBox::box);
        return found == _all->end() ? nullptr : &*found;
    }

    Ref<Object> HitTest(Vec2 point) { return ui::Stage::HitTest(point, All()); }

    // Has to follow each scroll, or the hit tests would go on judging the old positions.
    void Moved() { _all.reset(); }

private:
    std::optional<std::vector<ui::ShownBox>> _all;
};

/// The boxes that are neither faded out nor behind a backdrop, from the back to the front.
std::vector<ui::ShownBox> InFront() {
    std::vector<ui::ShownBox> all = ui::Stage::Shown();
    const auto cover = std::find_if(all.rbegin(), all.rend(), std::mem_fn(&ui::ShownBox::HidesScreen));
    if (cover != all.rend()) {
        const Object& backdrop = cover->box->GetObject();
        // base() points one past the element of a reverse iterator, so this is the backdrop
        // itself: with five boxes and the backdrop at index 3, base() is at 4 and `end` at 3. The
        // boxes from there on stay.
        const auto end = cover.base() - 1;
        // Ancestors of the backdrop lie further back but contain it, so they are kept.
        const auto isHidden = [&](const ui::ShownBox& shown) { return !backdrop.IsWithin(shown.box->GetObject()); };
        all.erase(std::remove_if(all.begin(), end, isHidden), end);
    }
    std::erase_if(all, [](const ui::ShownBox& shown) { return shown.alpha <= 0 || shown.toCanvas.Scale() == 0; });
    return all;
}

std::string TextIn(const ui::ShownBox& shown) {
    for (const ui::Graphic* graphic : shown.graphics) {
        const auto* label = dynamic_cast<const ui::Label*>(graphic);
        // Passes over labels that are switched off or fully transparent. The first visible one
        // decides, whatever it shows.
        if (label && label->IsEnabled() && label->alpha > 0 && label->color.a > 0) return label->ShownText();
    }
    return {};
}

std::string Joined(const std::vector<std::string>& texts, const std::string& separator) {
    std::string all;
    for (const std::string& text : texts) all += (all.empty() ? "" : separator) + text;
    return all;
}

// Goes up to the nearest object that handles the pointer, so a button and the label inside it give
// the same control. Null gives null.
Ref<Object> ControlOf(const Ref<Object>& object) {
    const auto handler = object ? object->GetInParents<ui::PointerHandler>().As<Component>() : nullptr;
    return handler ? Ref<Object>(handler->GetObject()) : nullptr;
}

// Works from the innermost scroll view outwards, so each outer view is judged by where the inner
// ones have put the widget.
void ScrollTo(Object& widget, Sight& sight) {
    ui::Box& box = ui::Box::Of(widget);
    for (Ref<Object> outer = widget.Parent(); outer; outer = outer->Parent()) {
        const Ref<ui::ScrollView> view = outer->Get<ui::ScrollView>();
        if (!view) continue;
        // A box that shows whole within the view stays where it is.
        const ui::ShownBox* shown = sight.Of(box);
        const ui::ShownBox* window = sight.Of(view->GetBox());
        if (shown && window && window->Bounds().Intersection(shown->Bounds()) == shown->Bounds()) continue;

        const float offset = view->Offset();
        view->Reveal(box);
        // An unchanged offset means unchanged positions, so the look is kept. After a move `shown`
        // and `window` are stale, and the next round fetches them anew.
        if (view->Offset() != offset) sight.Moved();
    }
}

/// The middle of the widget or, where something lies on that, a point near one of its corners.
std::optional<Vec2> OpenPointOn(Object& widget, Sight& sight) {
    ui::Box& box = ui::Box::Of(widget);
    const ui::ShownBox* shown = sight.Of(box);
    const ui::Affine toCanvas = shown ? shown->toCanvas : box.ToCanvas();
    const Vec2 size = shown ? shown->size : box.Size();
    // For a box of 200 by 50 these are 100,25, then 20,5, 180,45, 20,45 and 180,5, before toCanvas
    // places them.
    for (const Vec2 spot : {Vec2{0.5f}, Vec2{0.1f}, Vec2{0.9f}, Vec2{0.1f, 0.9f}, Vec2{0.9f, 0.1f}}) {
        const Vec2 point = toCanvas(size * spot);
        // Compares controls and not objects, since a child on top still leads to the same control.
        // Two nulls would count as equal, so the widget must have a control, which Obstacle checks
        // first.
        if (ControlOf(sight.HitTest(point)) == ControlOf(widget)) return point;
    }
    return {};
}

/// Why the widget cannot be tapped, if it cannot.
std::optional<std::string> Obstacle(Object& widget, Sight& sight) {
    if (!widget.IsActiveInHierarchy()) return "is hidden";
    const Ref<Object> target = ControlOf(widget);
    if (!target) return "takes no taps";
    if (const auto control = target->Get<ui::Control>(); control && !control->AcceptsInput()) return "is disabled";

    // Comes before the hit tests, as a widget scrolled out of its view could not be hit. Even a
    // mere question such as CanTap may therefore scroll.
    ScrollTo(widget, sight);
    if (OpenPointOn(widget, sight)) return {};
    const Ref<Object> hit = sight.HitTest(ui::Box::Of(widget).Bounds().Center());
    return hit ? Format("is covered by '{0}'", hit->name) : "is out of reach";
}

std::optional<std::string> Obstacle(Object& widget) {
    Sight sight;
    return Obstacle(widget, sight);
}

}  // namespace

DisplayMode Driver::Display() {
    return std::getenv("TANDOR_SHOTS") ? DisplayMode::Offscreen : DisplayMode::Headless;
}

void Driver::Step(int frames) {
    for (; frames > 0; --frames) {
        // Taken before the frame's work, so that the sleep makes up only the rest of the frame. A
        // frame that overran does not sleep.
        const double due = Clock::System().Seconds() + frameSeconds;
        _clock.Advance(frameSeconds);
        Engine::Current().Step();
        if (realTime) Clock::System().Sleep(std::max(due - Clock::System().Seconds(), 0.0));
    }
}

void Driver::Wait(double seconds) {
    // A slow machine must not let seconds of game time pass while a request is on its way. But the test may be holding
    // the reply back, so there is only so much patience.
    double patience = Patience(4 * REPLY_SECONDS);
    // Rounds to whole frames: if a frame were 0.02 s, 0.5 s would make 25. Less than half a frame
    // makes none.
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) {
        const double start = Clock::System().Seconds();
        if (patience > 0) Http::WaitForReplies(patience);
        // One budget serves the whole wait. Once it is used up, the remaining frames run without
        // holding still.
        patience -= Clock::System().Seconds() - start;
        Step();
    }
}

void Driver::WaitUntil(const std::function<bool()>& condition, const std::string& what, double seconds) {
    // In real time the game's clock is the machine's, and what a busy machine stretches.
    const double gameSeconds = realTime ? Patience(seconds) : seconds;
    const double realSeconds = Patience(PATIENCE_SECONDS + seconds);
    const double deadline = _clock.Seconds() + gameSeconds;
    const double realDeadline = Clock::System().Seconds() + realSeconds;
    // Checked before the first frame and again after each one, so a condition that already holds
    // costs no frame, and one that comes true in the last frame beats the deadline.
    while (!condition()) {
        if (_clock.Seconds() > deadline)
            Fail(Format("Timed out after {0} s of game time waiting for {1}", gameSeconds, what));
        if (Clock::System().Seconds() > realDeadline)
            Fail(Format("Timed out after {0} s on the machine's clock waiting for {1}", realSeconds, what));
        Http::WaitForReplies(REPLY_SECONDS);
        Step();
        Clock::System().Sleep(BREATH_SECONDS);
    }
}

void Driver::WaitForText(const std::string& text, double seconds) {
    WaitUntil([&] { return Shows(text); }, Format("the text '{0}'", text), seconds);
}

// Faded out or behind a backdrop counts as gone too, since Find sees no more than InFront does.
void Driver::WaitUntilGone(const std::string& widget, double seconds) {
    WaitUntil([&] { return !Find(widget); }, Format("'{0}' to go", widget), seconds);
}

Ref<Object> Driver::Find(const std::string& widget) const {
    const std::vector<Ref<Object>> matches = Matches(widget);
    return matches.empty() ? nullptr : matches.front();
}

bool Driver::CanTap(const std::string& widget) {
    return std::ranges::any_of(Matches(widget), [](const Ref<Object>& match) { return match && !Obstacle(*match); });
}

bool Driver::CanTap(Object& widget) {
    return !Obstacle(widget);
}

// Goes from the front to the back and lists a control once, even if several boxes lead to it.
// Obstacles are not checked here; TryTap does that.
std::vector<Ref<Object>> Driver::Candidates() {
    std::vector<Ref<Object>> candidates;
    const std::vector<ui::ShownBox> shown = InFront();
    for (auto box = shown.rbegin(); box != shown.rend(); ++box) {
        const Ref<Object> control = box->handlesPointer ? ControlOf(Ref<Object>(box->box->GetObject())) : nullptr;
        if (control && std::ranges::find(candidates, control) == candidates.end()) candidates.push_back(control);
    }
    return candidates;
}

std::vector<std::string> Driver::Texts() const {
    std::vector<std::string> texts;
    for (const ui::ShownBox& shown : InFront()) {
        std::string text = TextIn(shown);
        // A text scrolled out of its view lies outside its clip and is left out.
        if (!text.empty() && shown.Bounds().Overlaps(shown.clip)) texts.push_back(std::move(text));
    }
    return texts;
}

bool Driver::Shows(const std::string& text) const {
    // Searches the text of one box at a time, so words split over two boxes are not found.
    return std::ranges::any_of(Texts(), [&](const std::string& shown) { return Contains(shown, text); });
}

std::string Driver::TextOf(const std::string& widget) const {
    const Ref<Object> found = Find(widget);
    if (!found) Fail(Format("Nothing is called '{0}'", widget));

    std::vector<std::string> texts;
    // Unlike Texts this does not look at the clip, so parts scrolled out of view count as well.
    for (const ui::ShownBox& shown : InFront()) {
        if (shown.box->GetObject().IsWithin(*found) && !TextIn(shown).empty()) texts.push_back(TextIn(shown));
    }
    return Joined(texts, " ");
}

void Driver::Tap(const std::string& widget) {
    Tap(Require(widget));
}

void Driver::Tap(Object& widget) {
    TapAt(PointOn(widget));
}

bool Driver::TryTap(Object& widget) {
    Sight sight;
    if (Obstacle(widget, sight)) return false;
    // No frame has run since the check, and both use one look, so the point that let the check
    // pass is found again.
    TapAt(*OpenPointOn(widget, sight));
    return true;
}

void Driver::TapWhenReady(const std::string& widget, double seconds) {
    WaitUntil([&] { return CanTap(widget); }, Format("'{0}' to be ready", widget), seconds);
    Tap(widget);
}

void Driver::Hover(const std::string& widget) {
    MoveTo(PointOn(Require(widget)));
}

void Driver::Hold(const std::string& widget, double seconds) {
    const Vec2 point = PointOn(Require(widget));
    Press(point);
    Wait(seconds);
    Release(point);
}

void Driver::Drag(const std::string& widget, Vec2 by) {
    const Vec2 start = ui::Box::Of(Require(widget)).Bounds().Center();
    Press(start);
    // A drag by 100 passes through 10, 20 and so on up to 100, with a frame for each, so the
    // widget sees movement and not a jump.
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) MoveTo(start + by * (static_cast<float>(frame) / DRAG_FRAMES));
    Release(start + by);
}

void Driver::MoveTo(Vec2 point) {
    Input::Push(MouseMoveEvent{ui::Stage::ToPixels(point)});
    Step();
}

void Driver::Press(Vec2 point) {
    Input::Push(MouseButtonEvent{.down = true, .position = ui::Stage::ToPixels(point)});
    Step();
}

void Driver::Release(Vec2 point) {
    Input::Push(MouseButtonEvent{.down = false, .position = ui::Stage::ToPixels(point)});
    Step();
}

void Driver::TapAt(Vec2 point) {
    // Both halves land in one frame, so that a widget which is still sliding in cannot slip away between them.
    Input::Push(MouseButtonEvent{.down = true, .position = ui::Stage::ToPixels(point)});
    Release(point);
}

void Driver::PressKey(Key key) {
    for (const bool down : {true, false}) {
        Input::Push(KeyEvent{key, down});
        Step();
    }
}

void Driver::Type(const std::string& text) {
    Input::Push(TextEvent{text});
    Step();
}

void Driver::Fill(const std::string& field, const std::string& text) {
    const Ref<ui::TextInput> input = Require(field).GetInParents<ui::TextInput>();
    if (!input) Fail(Format("'{0}' is no text field", field));

    Tap(*input);
    Input::Push(KeyEvent{Key::End});
    // No frame may run in this loop. The size is read on each turn, and if the text shrank
    // meanwhile, a text of 6 would end the loop after 3 presses with 3 characters left.
    for (std::size_t i = 0; i < input->Text().size(); ++i) Input::Push(KeyEvent{Key::Backspace});
    for (const Key key : {Key::End, Key::Backspace}) Input::Push(KeyEvent{key, false});
    // Runs the first frame since the tap, which handles the clearing and the new text together.
    Type(text);
}

void Driver::Screenshot(const std::string& name) {
    const char* folder = std::getenv("TANDOR_SHOTS");
    if (folder && !Engine::Current().IsHeadless())
        gfx::Renderer::Screenshot().SavePng(Format("{0}/{1}.png", std::string(folder), name));
}

/// From the front to the back.
std::vector<Ref<Object>> Driver::Matches(const std::string& widget) const {
    const auto named = [all = InFront()](const std::string& name) {
        std::vector<Ref<Object>> found;
        for (auto shown = all.rbegin(); shown != all.rend(); ++shown) {
            if (shown->box->GetObject().name == name || TextIn(*shown) == name)
                found.emplace_back(shown->box->GetObject());
        }
        return found;
    };

    // The whole string is tried first, so a text that contains a slash can be found as it is.
    std::vector<Ref<Object>> matches = named(widget);
    const std::size_t slash = widget.rfind('/');
    if (!matches.empty() || slash == std::string::npos) return matches;

    // Splits at the last slash and looks up the front part the same way, so a/b/c means a c inside
    // a b inside an a.
    const std::vector<Ref<Object>> scopes = Matches(widget.substr(0, slash));
    for (const Ref<Object>& match : named(widget.substr(slash + 1))) {
        if (std::ranges::any_of(scopes, [&](const auto& scope) { return match->IsWithin(*scope); }))
            matches.push_back(match);
    }
    return matches;
}

Object& Driver::Require(const std::string& widget) {
    const std::vector<Ref<Object>> matches = Matches(widget);
    if (matches.empty()) Fail(Format("Nothing is called '{0}'", widget));
    const auto usable = std::ranges::find_if(matches, [](const Ref<Object>& match) { return !Obstacle(*match); });
    // Without a usable match the frontmost one is returned, so that PointOn can say what is in its
    // way.
    return usable == matches.end() ? *matches.front() : **usable;
}

Vec2 Driver::PointOn(Object& widget) {
    Sight sight;
    if (const auto obstacle = Obstacle(widget, sight)) {
        Fail(Format("'{0}' {1}", ControlOf(widget) ? ControlOf(widget)->name : widget.name, *obstacle));
    }
    return *OpenPointOn(widget, sight);
}

void Driver::Fail(const std::string& problem) const {
    // Always throws, and callers such as TextOf and PointOn rely on that: right after the check
    // they use a value that the failure rules out.
    throw DriverError(Format("{0}. On the screen: {1}", problem, Joined(Texts(), " | ")));
}

}  // namespace tandor::test
