/*
 * Edits a UTF-8 string at a cursor counted in bytes, and shows it through a caption and a caret.
 * Focus takes the keyboard and EndEdit gives it back; in between, each update hands the frame's
 * events to Insert and OnKey. The late update then copies the text to the caption and slides it to
 * the caret.
 */
#include "platform/engine/ui/widgets/text_input.h"

#include "platform/base/time.h"
#include "platform/base/utf8.h"
#include "platform/engine/input/input.h"
#include "platform/engine/ui/pointer/pointers.h"
#include "platform/engine/window/window.h"

namespace tandor::ui {
namespace {

constexpr double BLINK_SECONDS = 1.1;
constexpr float CARET_ROOM = 6;

bool ContinuesCharacter(char byte) {
    // Bytes after the first of a character start with the bits 10: in the pair C3 A9, A9 masks to
    // 80 but C3 to C0.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

bool IsShortcutHeld() {
    return std::ranges::any_of(
        std::initializer_list<Key>{Key::LeftControl, Key::RightControl, Key::LeftCommand, Key::RightCommand},
        Input::KeyHeld);
}

}  // namespace

void TextInput::SetText(std::string_view text) {
    const std::string before = _text;
    SetTextWithoutNotify(text);
    // Compared afterwards, since the filter and the limit in Insert may leave the text as it was.
    if (_text != before) ValueChanged.Raise(std::string(_text));
}

void TextInput::SetTextWithoutNotify(std::string_view text) {
    if (text == _text) return;
    // Copied first, because the argument may view _text itself, which Erase empties.
    const std::string replacement(text);
    Erase(0, _text.size());
    Insert(replacement);
}

void TextInput::Focus() {
    // The exchange stands last, so a refused focus leaves the flag unset.
    if (!IsActiveAndEnabled() || !AcceptsInput() || std::exchange(_focused, true)) return;

    // Any other field hears this as a press elsewhere, and lets go of the keyboard.
    Pointers::Pressed().Raise(GetObject());
    Pointers::Pressed().Subscribe(*this, &TextInput::OnPressAnywhere);
    Window::SetTextEntry(true);
    _cursor = _text.size();
    _blinkStart = Time::RealNow();
}

void TextInput::EndEdit() {
    // The flag falls before the event is raised, so a handler that calls this again changes
    // nothing.
    if (!std::exchange(_focused, false)) return;
    Pointers::Pressed().Unsubscribe(*this);
    Window::SetTextEntry(false);
    EditEnded.Raise(std::string(_text));
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    Focus();
    if (!_focused || !caption) return;
    Box& box = caption->GetBox();
    const Vec2 point = box.ToCanvas().Inverse()(event.position);
    // The caption catches up with the text only in the late update, so its offset may lie beyond
    // the present end.
    _cursor = std::min(caption->LaidOut(box.Size()).CaretNearest(point).offset, _text.size());
}

void TextInput::OnUpdate() {
    if (_focused && !AcceptsInput()) EndEdit();
    for (const InputEvent& event : Input::Events()) {
        // An earlier event, such as Escape, may have ended the edit; the rest are then not for
        // this field.
        if (!_focused) return;
        const std::string before = _text;
        if (const auto* typed = std::get_if<TextEvent>(&event)) Insert(typed->text);
        if (const auto* key = std::get_if<KeyEvent>(&event); key && key->down) OnKey(key->key);
        if (_text != before) ValueChanged.Raise(std::string(_text));
    }
}

void TextInput::OnLateUpdate() {
    if (placeholder) placeholder->SetActive(_text.empty());
    // The comparison gives 1 for the first 0.55 seconds of each cycle and 0 for the rest. Each key
    // restarts the cycle, which keeps the caret visible while it moves.
    if (caret) caret->alpha = _focused && std::fmod(Time::RealNow() - _blinkStart, BLINK_SECONDS) < BLINK_SECONDS / 2;
    if (!caption) return;

    // Typed tags must show as they are, and offsets in the layout must match those in _text.
    caption->style.richText = false;
    caption->SetText(_text);
    if (_focused) return ShowCaret();
    caption->GetBox().position.x = 0;
}

void TextInput::OnPressAnywhere(Ref<Object> hit) {
    if (!hit || !hit->IsWithin(GetObject())) EndEdit();
}

void TextInput::OnKey(Key key) {
    _blinkStart = Time::RealNow();
    switch (key) {
        case Key::Backspace: return Erase(Previous(), _cursor);
        case Key::Delete: return Erase(_cursor, Next());
        case Key::LeftArrow: _cursor = Previous(); return;
        case Key::RightArrow: _cursor = Next(); return;
        case Key::Home: _cursor = 0; return;
        case Key::End: _cursor = _text.size(); return;
        case Key::Escape: return EndEdit();
        // A V without a shortcut key adds nothing here, as typed letters come in as text events.
        case Key::V: return Insert(IsShortcutHeld() ? Window::Clipboard() : "");
        case Key::Return:
        case Key::KeypadEnter: EndEdit(); return Submitted.Raise(std::string(_text));
        default: return;
    }
}

/// Leaves out control characters and what exceeds the limit, and keeps the text valid UTF-8.
void TextInput::Insert(std::string_view typed) {
    // Counts characters, not bytes: three bytes of which one is a continuation make two.
    std::size_t length = _text.size() - std::ranges::count_if(_text, ContinuesCharacter);
    std::string accepted;
    for (std::size_t offset = 0; offset < typed.size() && length < characterLimit;) {
        // Reading moves the offset on, which is why the loop has no step of its own.
        const char32_t character = ReadUtf8(typed, offset);
        if (character < ' ' || character == 0x7F) continue;
        AppendUtf8(accepted, character);
        ++length;
    }
    _text.insert(_cursor, accepted);
    _cursor += accepted.size();
}

void TextInput::Erase(std::size_t from, std::size_t to) {
    _text.erase(from, to - from);
    _cursor = from;
}

std::size_t TextInput::Previous() const {
    std::size_t offset = _cursor;
    while (offset > 0 && ContinuesCharacter(_text[--offset])) continue;
    return offset;
}

std::size_t TextInput::Next() const {
    std::size_t offset = _cursor;
    if (offset < _text.size()) ReadUtf8(_text, offset);
    return offset;
}

/// Slides a long text just far enough to keep the caret in view.
void TextInput::ShowCaret() {
    Box& box = caption->GetBox();
    const Vec2 size = box.Size();
    const TextLayout& layout = caption->LaidOut(size);
    const float x = layout.CaretAt(_cursor).center.x;
    const float room = size.x - CARET_ROOM;
    // With 94 units of room, a text 200 long and the caret at its end, the position goes from 0 to
    // -106, which puts the caret at 94. The bound -x keeps it from leaving on the left, and the
    // innermost one draws the text back when it gets shorter.
    box.position.x = std::min(std::max({box.position.x, -x, std::min(room - layout.size.x, 0.0f)}), room - x);
    if (caret) caret->GetBox().position.x = x;
}

}  // namespace tandor::ui
