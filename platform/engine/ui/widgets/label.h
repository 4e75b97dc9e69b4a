#pragma once

#include <string>

#include "platform/engine/text/text_layout.h"
#include "platform/engine/ui/widgets/graphic.h"

namespace tandor::ui {

/// Shows rich text.
class Label : public Graphic {
public:
    TextStyle style;
    Stroke outline;

    explicit Label(std::string text = {}, TextStyle textStyle = {})
        : style(std::move(textStyle)), _text(std::move(text)) {}

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    /// For what a player wrote: tags in it show as they are.
    void SetLiteralText(std::string_view text);

    /// The characters that show, without tags.
    std::string ShownText() const;
    const TextLayout& LaidOut(Vec2 size);

    void Paint(Painter& painter, Vec2 size) override;
    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    bool TakeSizeChange() override;

private:
    void NoteStyle();

    std::string _text;
    TextStyle _seenStyle;
    bool _sizeChanged = true;
    std::optional<Vec2> _layoutSize;
    TextLayout _layout;
};

}  // namespace tandor::ui
