#pragma once

#include "client/kit/basics.h"

// Each function makes a `ui::Button`, or the class derived from it that is named: `PrimaryButton<LobbyButton>(...)`.
// A button is a centred row that fits its caption, and is named after that. More may be built inside it.

namespace tandor::kit {

/// The face of a control. It shows hover, press, selection, loading and the disabled state by itself.
class ButtonFace final : public ui::Shape {
public:
    /// Shows the selected look. A toggle's face follows the toggle instead.
    bool selected = false;
    /// For a row of filters in which the active one is the one that cannot be pressed.
    bool selectedWhenDisabled = false;

    ButtonFace(ui::Control& control, const theme::ButtonStyle& style);

    void Paint(ui::Painter& painter, Vec2 size) override;

protected:
    void OnLateUpdate() override;

private:
    enum class Look { Normal, Selected, Disabled };

    Look CurrentLook() const;
    bool IsLoading() const;
    Color Ink() const;
    ui::ShapeStyle Face() const;

    Ref<ui::Control> _control;
    theme::ButtonStyle _style;
    Look _look = Look::Normal;
    bool _loading = false;
    float _hover = 0;
    float _press = 0;
};

/// Gives a control that exists already, such as the root of a template, the face and contents of a button.
void Dress(ui::Control& control, const theme::ButtonStyle& style, const std::string& caption,
           const std::string& icon = {});
/// Gives it a face alone, and leaves its size and contents to the caller.
Node<ButtonFace> AddFace(ui::Control& control, const theme::ButtonStyle& style = theme::Tile);

template <class T = ui::Button>
Node<T> Button(Parent parent, const theme::ButtonStyle& style, const std::string& caption,
               const std::string& icon = {}) {
    const auto button = ui::Add<T>(parent, caption.empty() ? icon : caption);
    Dress(*button, style, caption, icon);
    return button;
}

template <class T = ui::Button>
Node<T> PrimaryButton(Parent parent, const std::string& caption, const std::string& icon = {}) {
    return Button<T>(parent, theme::Primary, caption, icon);
}

template <class T = ui::Button>
Node<T> SecondaryButton(Parent parent, const std::string& caption, const std::string& icon = {}) {
    return Button<T>(parent, theme::Secondary, caption, icon);
}

template <class T = ui::Button>
Node<T> DangerButton(Parent parent, const std::string& caption, const std::string& icon = {}) {
    return Button<T>(parent, theme::Danger, caption, icon);
}

template <class T = ui::Button>
Node<T> PillButton(Parent parent, const std::string& caption, const std::string& icon = {}) {
    return Button<T>(parent, theme::Pill, caption, icon).AlignSelf(ui::Align::Center);
}

/// A square button that shows an icon alone, and is named after it.
template <class T = ui::Button>
Node<T> IconButton(Parent parent, const std::string& icon, const theme::ButtonStyle& style = theme::Plain) {
    return Button<T>(parent, style, "", icon).Width(style.height).Pad(0);
}

/// A panel that is pressed as a whole: a padded column, empty at first. `Tile<ui::Toggle>` can be selected.
template <class T = ui::Button>
Node<T> Tile(Parent parent, const ui::ShapeStyle& face = theme::Raised) {
    const auto tile = ui::Add<T>(parent, "Tile").AsColumn(theme::Gap).Pad(24);
    AddFace(*tile)->SetStyle(face);
    return tile;
}

/// A row whose buttons share its width.
Node<ui::Box> ButtonRow(Parent parent);

/// A row of chips, of which one is on.
Node<ui::ToggleGroup> Tabs(Parent parent);
Node<ui::Toggle> Chip(Parent parent, const std::string& caption, const std::string& icon = {});
/// A pill that is lit while it is not interactable.
Node<ui::Button> FilterButton(Parent parent, const std::string& caption, const std::string& icon = {});

}  // namespace tandor::kit
