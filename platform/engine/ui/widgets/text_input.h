#pragma once

#include <string>

#include "platform/engine/input/key.h"
#include "platform/engine/ui/widgets/control.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor::ui {

/// One line of text that the player edits. It is shown in `caption`, which slides inside a parent that clips it.
class TextInput : public Control {
public:
    Event<const std::string&> ValueChanged;
    /// The player pressed Return or Escape, or pressed somewhere else.
    Event<const std::string&> EditEnded;
    /// The player pressed Return; raised after `EditEnded`.
    Event<const std::string&> Submitted;

    /// In characters.
    std::size_t characterLimit = 1024;
    /// Shown while there is no text.
    Ref<Label> placeholder;
    /// A child of `caption`, anchored at its left.
    Ref<Graphic> caret;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);

    bool IsFocused() const { return _focused; }
    void Focus();
    void EndEdit();

    void OnPointerDown(const PointerEvent& event) override;

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override { EndEdit(); }

private:
    void OnPressAnywhere(Ref<Object> hit);
    void OnKey(Key key);
    void Insert(std::string_view typed);
    void Erase(std::size_t from, std::size_t to);
    std::size_t Previous() const;
    std::size_t Next() const;
    void ShowCaret();

    std::string _text;
    std::size_t _cursor = 0;  ///< In bytes.
    bool _focused = false;
    double _blinkStart = 0;
};

}  // namespace tandor::ui
