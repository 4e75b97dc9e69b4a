/*
 * Builds the input controls: switch, tick box, slider, text field and dropdown. The engine's
 * controls hold the value and the builders give them visible parts, while ToggleMark and FieldLook
 * follow the control's state in each late update. DropdownList is a control of its own: a click
 * builds the list of options as a temporary child on a canvas of its own, and choosing an option,
 * tapping outside, disabling the field or setting new options closes it.
 */
#include "client/kit/fields.h"

#include "client/kit/buttons.h"
#include "client/kit/lists.h"
#include "platform/base/time.h"
#include "platform/engine/ui/drawing/painter.h"

namespace tandor::kit {
namespace {

constexpr float FIELD_HEIGHT = 76;
constexpr float FIELD_WIDTH = 320;
constexpr float OPTION_HEIGHT = 64;
constexpr float DISABLED_ALPHA = 0.4f;
// High, so that an open list lies over the canvases of the page.
constexpr int OPEN_LIST_ORDER = 30'000;

/// The part of a toggle that shows whether it is on.
class ToggleMark final : public ui::Graphic {
public:
    enum class Kind { Switch, Tick };

    ToggleMark(Ref<ui::Toggle> toggle, Kind kind) : _toggle(std::move(toggle)), _kind(kind) {}

    // `_on` runs from 0 to 1 and blends every part, so the mark slides or fades between its two
    // states.
    void Paint(ui::Painter& painter, Vec2 size) override {
        const Color rim = Lerp(_toggle->IsHovered() ? theme::Muted : theme::Line, theme::Cyan, _on);
        const float radius = _kind == Kind::Switch ? ui::ROUND : 12;
        painter.DrawShape({{0, 0}, size},
                          {.color = Lerp(theme::Night, theme::Cyan, _on), .radius = radius, .border = {rim, 3}});

        if (_kind == Kind::Switch) {
            // At 96 by 52, `half` is 26: the knob has radius 18 and its centre moves from x = 26
            // to x = 70.
            const float half = size.y / 2;
            painter.DrawCircle({Lerp(half, size.x - half, _on), half}, half - 8,
                               {Lerp(theme::Muted, theme::Night, _on)});
        } else {
            // The y axis points up, so the middle point, at 0.32, is the low corner of the tick.
            const Vec2 tick[]{size * Vec2{0.26f, 0.5f}, size * Vec2{0.43f, 0.32f}, size * Vec2{0.74f, 0.68f}};
            painter.DrawPath(tick, {theme::Night.WithAlpha(_on), 6});
        }
    }

protected:
    // Takes the state as it is, so that a toggle that starts on does not play its transition when
    // it first shows.
    void OnStart() override { _on = _toggle->IsOn(); }

    void OnLateUpdate() override {
        _on = MoveTowards(_on, _toggle->IsOn(), Time::RealDelta() / theme::TransitionSeconds);
        alpha = _toggle->Interactable() ? 1 : DISABLED_ALPHA;
    }

private:
    Ref<ui::Toggle> _toggle;
    Kind _kind;
    float _on = 0;
};

/// Dims a control while it is disabled, and lights the frame of a text field while it is edited.
class FieldLook final : public Component {
protected:
    void OnLateUpdate() override {
        Object& object = GetObject();
        // The group's alpha dims the contents together with the control. The object must already
        // have a control, and a text input must also have a shape.
        object.GetOrAdd<ui::Group>()->alpha = object.Get<ui::Control>()->Interactable() ? 1 : DISABLED_ALPHA;
        if (const Ref<ui::TextInput> input = object.Get<ui::TextInput>()) {
            // This is written in each late update, so a border colour set from elsewhere does not
            // last. Focus goes before hover.
            object.Get<ui::Shape>()->border.color = input->IsFocused()   ? theme::Cyan
                                                    : input->IsHovered() ? theme::Muted
                                                                         : theme::Line;
        }
    }
};

}  // namespace

Node<ui::Toggle> Switch(Parent parent, const std::string& caption) {
    const auto toggle = ui::Add<ui::Toggle>(parent, "Switch").AsRow(24).Height(64);
    // The caption takes the spare width and so pushes the mark to the far right.
    if (!caption.empty()) toggle->caption = Text(toggle.Named(caption), caption, theme::Strong).Flex();
    ui::Add<ToggleMark>(toggle, "Mark", toggle, ToggleMark::Kind::Switch).Size(96, 52);
    return toggle;
}

Node<ui::Toggle> CheckBox(Parent parent, const std::string& caption) {
    const auto toggle = ui::Add<ui::Toggle>(parent, "CheckBox").AsRow(theme::Gap).Pad({0, 8});
    ui::Add<ToggleMark>(toggle, "Mark", toggle, ToggleMark::Kind::Tick).Size(48);
    if (!caption.empty()) toggle->caption = Text(toggle.Named(caption), caption);
    return toggle;
}

Node<ui::Slider> Slider(Parent parent, Color fill) {
    constexpr float KNOB = 40;
    const auto slider = ui::Add<ui::Slider>(parent, "Slider").Height(64).MinWidth(FIELD_WIDTH);
    slider.With<FieldLook>();
    // A margin of half the knob, 20 on each side, leaves room for it at both ends, where its
    // centre lies on the end of the bar.
    slider->fill = ProgressBar(slider, fill, 14).Margin({KNOB / 2, 0});

    ui::ShapeStyle knob = theme::Round(theme::Text, {fill, 5});
    knob.glow = {fill.WithAlpha(0.6f), 14};
    // The knob is a child of the fill, so its position is measured along the bar and not along the
    // wider slider.
    slider->handle = Surface(slider->fill, knob).At(ui::Anchor::Left).Pivot(ui::Anchor::Center).Size(KNOB).GetBox();
    return slider;
}

Node<ui::TextInput> TextField(Parent parent, const std::string& placeholder, const std::string& icon) {
    const auto input =
        ui::Add<ui::TextInput>(parent, placeholder).Height(FIELD_HEIGHT).MinWidth(FIELD_WIDTH).AsRow(12).Pad({22, 0});
    input.With<ui::Shape>()->SetStyle(theme::Sunken);
    input.With<FieldLook>();

    const auto window = ui::AddBox(input, "Window").Flex().Clipped();
    input->placeholder = Text(window, placeholder, theme::Body.OneLine().In(theme::Muted.WithAlpha(0.8f))).Fill();
    input->caption = Text(window, theme::Strong).Fill();
    // Text made by the kit shrinks to fit by default. Here it must keep its size and run on past
    // the window, which clips it.
    input->caption->style.overflow = TextOverflow::Visible;
    // As a child of the caption, the caret moves along when the text is shifted.
    input->caret = Surface(input->caption, {.color = theme::Cyan, .radius = 1}).At(ui::Anchor::Left).Size(3, 38);
    if (!icon.empty()) input->icon = Icon(input, icon, 32, theme::Muted);
    return input;
}

void DropdownList::SetOptions(std::vector<std::string> options) {
    // The buttons of an open list hold indices into the old options, so it has to go first.
    Close();
    _options = std::move(options);
    SetValueWithoutNotify(0);
}

void DropdownList::SetValue(int index) {
    const int before = _value;
    SetValueWithoutNotify(index);
    // Compares the value after clamping: with three options and the last one chosen, SetValue(9)
    // ends at 2 again and raises nothing.
    if (_value != before) ValueChanged.Raise(_value);
}

void DropdownList::SetValueWithoutNotify(int index) {
    // The size is cast before 1 is taken off, as an unsigned 0 would wrap round. Without options
    // the upper bound is -1, and the outer max turns that into 0.
    _value = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    // There may be no caption yet, since Dropdown attaches it after the control is made.
    if (caption) caption->SetLiteralText(SelectedText());
}

std::string DropdownList::SelectedText() const {
    // `_value` is 0 even without options, so it is no valid index then.
    return _options.empty() ? "" : _options[_value];
}

void DropdownList::OnPointerClick(const ui::PointerEvent&) {
    if (AcceptsInput() && !_options.empty())
        _list = GetObject().AddChild("Options", [this](Object& root) { BuildList(root); });
}

void DropdownList::BuildList(Object& root) {
    const Rect field = GetBox().Bounds();
    const Vec2 screen = ui::Stage::Size();
    ui::Edit(root).Fill().With<ui::Canvas>()->sortingOrder = OPEN_LIST_ORDER;
    // The root fills the field, so stepping back by `field.min` reaches the corner of the screen.
    // For a field at {300, 200} the area starts at {-300, -200} from it and covers the whole
    // stage, and a tap anywhere outside the panel closes the list.
    ui::Add<ui::PointerArea>(root, "Outside")
        .At(ui::Anchor::BottomLeft, -field.min)
        .Size(screen.x, screen.y)
        .OnClick(*this, &DropdownList::Close);

    // It opens towards the side with more room.
    const float height = std::min(_options.size() * OPTION_HEIGHT + 2 * theme::SmallGap, 424.0f);
    // A field in the upper half opens downwards, with the panel's bottom at a full height plus a
    // gap below the field; otherwise the panel starts a gap above the field's top. Its height is
    // capped at 424, so seven options, which need 448 for their rows alone, already scroll.
    const float y = field.Center().y > screen.y / 2 ? -height - theme::SmallGap : field.Size().y + theme::SmallGap;
    const auto panel = Panel(root).Pad(theme::SmallGap).At(ui::Anchor::BottomLeft, {0, y}).Size(field.Size().x, height);
    panel.With<ui::PointerArea>();  // A tap between the options must not reach the field and open a second list.
    const auto list = ScrollList(panel, 0);
    for (int index = 0; index < static_cast<int>(_options.size()); ++index) {
        // The empty caption makes Dress build a label, which is then filled with literal text so
        // that an option is shown just as it is written.
        const auto option =
            Button(list, theme::Plain, "").Named(_options[index]).Height(OPTION_HEIGHT).Justify(ui::Align::Start);
        option->caption->SetLiteralText(_options[index]);
        option.GetObject().Get<ButtonFace>()->selected = index == _value;
        // Options are told apart by index, so equal texts do no harm. Tapping the one already
        // chosen just closes the list, as SetValue sees no change.
        option.OnClick(*this, [this, index] {
            Close();
            SetValue(index);
        });
    }
}

void DropdownList::Close() {
    // SetOptions and OnDisable call this whether or not a list is open.
    if (_list) _list->Destroy();
}

Node<DropdownList> Dropdown(Parent parent, std::vector<std::string> options) {
    const auto dropdown =
        ui::Add<DropdownList>(parent, "Dropdown").Height(FIELD_HEIGHT).MinWidth(FIELD_WIDTH).AsRow(12).Pad({22, 0});
    AddFace(*dropdown, {.face = theme::Sunken});
    // The caption must be in place before SetOptions, which writes the first option into it.
    dropdown->caption = Text(dropdown, theme::Strong).Flex();
    dropdown->icon = Icon(dropdown, "chevron-down", 40);
    dropdown->SetOptions(std::move(options));
    return dropdown;
}

}  // namespace tandor::kit
