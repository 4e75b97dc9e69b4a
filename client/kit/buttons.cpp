/*
 * Gives controls the look and contents of a button. Dress puts a ButtonFace on the control's own
 * object and builds the icon and caption in it. Each late update, the face reads the control's
 * state, moves its hover and press amounts, and recolours or hides the contents when the state
 * changes; Paint then draws from those stored values. The builders at the end combine these parts
 * into rows, tabs, chips and filters.
 */
#include "client/kit/buttons.h"

#include "platform/base/time.h"
#include "platform/engine/ui/drawing/painter.h"

namespace tandor::kit {
namespace {

constexpr Color DISABLED_FILL = Color::Hex(0x23223D);
constexpr Color DISABLED_LINE = Color::Hex(0x3B395C);
constexpr Color DISABLED_INK = Color::Hex(0x7B79A3);
constexpr float PRESS_DEPTH = 3;

/// The colour under a thin coat of another.
Color Coated(Color base, Color coat, float amount) {
    const float alpha = Lerp(base.a, 1.0f, amount);
    return alpha > 0 ? Lerp(base, coat, amount / alpha).WithAlpha(alpha) : base;
}

}  // namespace

ButtonFace::ButtonFace(ui::Control& control, const theme::ButtonStyle& style)
    : Shape(style.face), _control(control), _style(style) {}

void ButtonFace::Paint(ui::Painter& painter, Vec2 size) {
    ui::ShapeStyle face = Face();
    const auto react = [&](Color rest) {
        // Bright faces need a stronger white coat for the hover to be seen, and green stands in
        // for brightness here.
        const float light = rest.g > 0.6f ? 0.22f : 0.08f;
        // The white coat fades as the press grows, so a fully pressed face has the dark coat
        // alone.
        return Coated(Coated(rest, WHITE, light * _hover * (1 - _press)), theme::Night, 0.16f * _press);
    };
    face.color = react(face.color);
    if (face.shade) face.shade = react(*face.shade);
    face.border.color = Lerp(face.border.color, theme::Text, 0.3f * _hover);
    // Hovering widens the glow to 1.35 times, and pressing while hovered narrows it to 0.75.
    face.glow.width *= 1 + 0.35f * _hover - 0.6f * _press;

    // Only the drawing shrinks, by up to 3 on each side; the layout keeps its size.
    painter.DrawShape(Rect{{0, 0}, size}.Grown(-PRESS_DEPTH * _press), face);
    if (_loading) PaintSpinner(painter, size / 2.0f, std::min(size.y * 0.55f, 72.0f), Ink());
}

/// The caption is touched only when the state changes, so that a colour given to it by hand lasts until then.
void ButtonFace::OnLateUpdate() {
    const float step = Time::RealDelta() / theme::TransitionSeconds;
    _hover = MoveTowards(_hover, _control->IsHovered(), step);
    // A press shows at full strength at once and only its release is eased, so that even a quick
    // tap is seen.
    _press = _control->IsPressed() ? 1 : MoveTowards(_press, 0, step);

    // This must come before the look is renewed, because CurrentLook reads `_loading` to keep a
    // loading button from turning grey. Both must come before the loop, because Ink reads `_look`.
    const bool loadingChanged = ui::Renew(_loading, IsLoading());
    const bool lookChanged = ui::Renew(_look, CurrentLook());
    for (ui::Graphic* content : std::initializer_list<ui::Graphic*>{_control->caption.Get(), _control->icon.Get()}) {
        if (content && lookChanged) content->color = Ink();
        // Hidden by alpha, the contents keep their room, so the button does not change its width
        // while the spinner shows.
        if (content && loadingChanged) content->alpha = _loading ? 0 : 1;
    }
}

// Selection goes before the disabled state, so a toggle that is on stays lit when it cannot be
// pressed. A style without a `selectedFace` never gives Selected, which Face relies on when it
// dereferences it.
ButtonFace::Look ButtonFace::CurrentLook() const {
    const auto toggle = _control.As<ui::Toggle>();
    const bool disabled = !_control->Interactable();
    if (_style.selectedFace && (toggle ? toggle->IsOn() : selected || (disabled && selectedWhenDisabled)))
        return Look::Selected;
    return disabled && !_loading ? Look::Disabled : Look::Normal;
}

bool ButtonFace::IsLoading() const {
    const auto button = _control.As<ui::Button>();
    return button && button->loading;
}

Color ButtonFace::Ink() const {
    return _look == Look::Selected ? _style.selectedInk : _look == Look::Disabled ? DISABLED_INK : _style.text.color;
}

ui::ShapeStyle ButtonFace::Face() const {
    if (_look == Look::Selected) return *_style.selectedFace;
    // A clear face stays clear when disabled, and only its ink turns grey.
    if (_look == Look::Disabled && color.a > 0)
        return {.color = DISABLED_FILL, .radius = radius, .border = {DISABLED_LINE, 2}};
    return Style();
}

void Dress(ui::Control& control, const theme::ButtonStyle& style, const std::string& caption, const std::string& icon) {
    const float iconSize = caption.empty() ? style.height * 0.56f : style.text.size * 1.2f;
    AddFace(control, style)
        .Height(style.height)
        .MinWidth(style.minWidth)
        .AsRow(12)
        .Pad({style.sidePadding, 0})
        .Justify(ui::Align::Center);
    // Icon and caption start in the ink of the Normal look, which is also where `_look` starts, as
    // the face recolours them only on a change.
    if (!icon.empty()) control.icon = Icon(control, icon, iconSize, style.text.color);
    // With neither text nor icon there is still an empty caption to fill in later, as DropdownList
    // does for its options. A button with an icon alone has none.
    if (!caption.empty() || icon.empty())
        control.caption = Text(control, caption, style.text.Centered()).Named("Caption");
}

Node<ButtonFace> AddFace(ui::Control& control, const theme::ButtonStyle& style) {
    return control.GetObject().Add<ButtonFace>(control, style);
}

Node<ui::Box> ButtonRow(Parent parent) {
    return Row(parent, 24).Named("Buttons").Even();
}

Node<ui::ToggleGroup> Tabs(Parent parent) {
    return Row(parent).Named("Tabs").With<ui::ToggleGroup>();
}

Node<ui::Toggle> Chip(Parent parent, const std::string& caption, const std::string& icon) {
    return PillButton<ui::Toggle>(parent, caption, icon).MinWidth(200);
}

Node<ui::Button> FilterButton(Parent parent, const std::string& caption, const std::string& icon) {
    const auto button = PillButton(parent, caption, icon).MinWidth(200);
    button.GetObject().Get<ButtonFace>()->selectedWhenDisabled = true;
    return button;
}

}  // namespace tandor::kit
