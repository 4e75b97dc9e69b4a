/*
 * Keeps a text together with its last layout, and lays it out again only when the text, the style
 * or the size differs. A new text drops the layout at once, while changes to the public style are
 * found by comparing it with a copy.
 */
#include "platform/engine/ui/widgets/label.h"

#include "platform/engine/text/rich_text.h"
#include "platform/engine/ui/drawing/painter.h"

namespace tandor::ui {

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _sizeChanged = true;
    _layoutSize.reset();
}

void Label::SetLiteralText(std::string_view text) {
    // The flag is read here, so the style has to be set before the text.
    SetText(style.richText ? EscapeRichText(text) : std::string(text));
}

std::string Label::ShownText() const {
    return style.richText ? PlainText(_text) : _text;
}

const TextLayout& Label::LaidOut(Vec2 size) {
    // This comes first because a changed style clears the stored size, which makes the next line
    // see a change.
    NoteStyle();
    if (Renew(_layoutSize, size)) _layout = LayOutText(_text, style, size);
    return _layout;
}

void Label::Paint(Painter& painter, Vec2 size) {
    painter.DrawText(LaidOut(size), color, outline);
}

// Sizes are rounded up, so that no rounding on the way through a layout makes the text wrap or shrink.

float Label::PreferredWidth() {
    return _text.empty() ? 0 : std::ceil(MeasureText(_text, style).x + 0.5f);
}

float Label::PreferredHeight(float width) {
    return std::ceil(MeasureText(_text, style, width).y + 0.5f);
}

bool Label::TakeSizeChange() {
    NoteStyle();
    return std::exchange(_sizeChanged, false);
}

void Label::NoteStyle() {
    if (!Renew(_seenStyle, style)) return;
    _sizeChanged = true;
    _layoutSize.reset();
}

}  // namespace tandor::ui
