/*
 * Builds the basic widgets that layouts and the other kit builders are made of. A builder adds a
 * child object to its parent, styles it from the theme and returns its Node, so that the caller
 * can chain further settings. Labels get their text style through StyleOf, while their colour is
 * applied separately as a tint. Badges, progress bars and spinners use small classes of their own
 * that override Paint; the spinner's drawing is a free function, so that a button can paint one on
 * its own face.
 */
#include "client/kit/basics.h"

#include "platform/base/time.h"
#include "platform/engine/ui/drawing/painter.h"

namespace tandor::kit {
namespace {

constexpr float SMALLEST_TEXT = 18;

// Text that does not fit shrinks to 55% of its size, but not below SMALLEST_TEXT: size 56 may go
// down to 30.8, and size 24 stops at 18 instead of 13.2. The outer min is for looks smaller than
// 18, whose minimum would otherwise exceed their size.
TextStyle StyleOf(const theme::TextLook& look) {
    return {.font = look.font,
            .size = look.size,
            .align = look.align,
            .verticalAlign = look.verticalAlign,
            .wrap = look.wraps,
            .overflow = TextOverflow::Shrink,
            .minSize = std::min(look.size, std::max(SMALLEST_TEXT, look.size * 0.55f))};
}

/// A label on a pill that grows with it.
class BadgeLabel final : public ui::Label {
public:
    BadgeLabel(std::string text, Color fill, float height)
        : Label(std::move(text), StyleOf(theme::Strong.Sized(height * 0.58f).Centered())),
          _fill(fill),
          _height(height) {
        // A weighted brightness, in which green counts most. Pure green gives 0.59 and keeps the
        // light text; yellow gives 0.89 and gets the dark one.
        const bool isBright = fill.r * 0.3f + fill.g * 0.59f + fill.b * 0.11f > 0.6f;
        color = isBright ? theme::Night : theme::Text;
    }

    // The pill has to be drawn first, or it would cover the text.
    void Paint(ui::Painter& painter, Vec2 size) override {
        painter.DrawShape({{0, 0}, size}, theme::Round(_fill));
        Label::Paint(painter, size);
    }

    // A short text gets a width equal to the height, which makes the pill a circle. At height 40,
    // a text 20 wide gives 40, and one 30 wide gives 30 + 28 = 58.
    float PreferredWidth() override {
        const float text = Label::PreferredWidth();
        return text < _height * 0.6f ? _height : text + _height * 0.7f;
    }

private:
    Color _fill;
    float _height;
};

/// A fill that draws its own track.
class BarShape final : public ui::Shape {
public:
    using Shape::Shape;

    // The track is drawn at full size under the fill and takes the shape's own radius, so that
    // both have the same corners whatever the `fillAmount`.
    void Paint(ui::Painter& painter, Vec2 size) override {
        painter.DrawShape({{0, 0}, size}, {.color = theme::Line, .radius = radius});
        Shape::Paint(painter, size);
    }
};

/// An arc that turns.
class SpinnerArc final : public ui::Graphic {
public:
    void Paint(ui::Painter& painter, Vec2 size) override {
        PaintSpinner(painter, size / 2.0f, std::min(size.x, size.y), color);
    }
};

}  // namespace

Node<ui::Box> Row(Parent parent, float gap) {
    return ui::AddBox(parent, "Row").AsRow(gap);
}

Node<ui::Box> Column(Parent parent, float gap) {
    return ui::AddBox(parent, "Column").AsColumn(gap);
}

Node<ui::Grid> Grid(Parent parent, int columns, Vec2 cellSize, float gap) {
    const auto grid = ui::Add<ui::Grid>(parent, "Grid");
    grid->columns = columns;
    grid->cellSize = cellSize;
    grid->spacing = Vec2{gap};
    return grid;
}

Node<ui::Box> Spacer(Parent parent) {
    return ui::AddBox(parent, "Spacer").Flex();
}

// The line runs across the parent's stack: in a row it is 2 wide and stretches over the height,
// and in a column it is 2 high. A parent without a stack gets the column's kind. The stack is read
// once, so the parent's direction must be set before this call.
Node<ui::Shape> Divider(Parent parent) {
    const Ref<ui::Stack> stack = parent->Get<ui::Stack>();
    const auto line = Surface(parent, {.color = theme::Line}).Named("Divider").AlignSelf(ui::Align::Stretch);
    return stack && stack->axis == ui::Axis::Horizontal ? line.Width(2) : line.Height(2);
}

Node<ui::Shape> Surface(Parent parent, const ui::ShapeStyle& style) {
    return ui::Add<ui::Shape>(parent, "Surface", style);
}

Node<ui::Shape> Panel(Parent parent, const ui::ShapeStyle& style) {
    return Surface(parent, style).Named("Panel").AsColumn(theme::Gap).Pad(28);
}

// StyleOf carries no colour, so the look's colour is put on the label here.
Node<ui::Label> Text(Parent parent, std::string text, const theme::TextLook& look) {
    return ui::Add<ui::Label>(parent, "Text", std::move(text), StyleOf(look)).Tint(look.color);
}

Node<ui::Label> Text(Parent parent, const theme::TextLook& look) {
    return Text(parent, "", look);
}

Node<ui::Icon> Icon(Parent parent, const std::string& name, float size, Color color) {
    return ui::Add<ui::Icon>(parent, "Icon", name).Size(size).Tint(color);
}

Node<ui::Image> Picture(Parent parent, ui::Sprite sprite, ui::Fit fit) {
    return ui::Add<ui::Image>(parent, "Picture", std::move(sprite), fit);
}

Node<ui::Label> Logo(Parent parent, float size) {
    return Text(parent, "TAN<color=#2DE2F5>DOR</color>", theme::Title.Sized(size).Centered()).Named("Logo");
}

// No width is set, as it follows from BadgeLabel::PreferredWidth. Centring it keeps a column from
// stretching the pill.
Node<ui::Label> Badge(Parent parent, std::string text, Color fill, float height) {
    return ui::Add<BadgeLabel>(parent, "Badge", std::move(text), fill, height)
        .Height(height)
        .AlignSelf(ui::Align::Center);
}

Node<ui::Shape> ProgressBar(Parent parent, Color fill, float height) {
    const auto bar = ui::Add<BarShape>(parent, "ProgressBar", theme::Round(fill)).Height(height).MinWidth(160);
    // A new bar shows its track alone until the caller sets an amount.
    bar->fillAmount = 0;
    // Slider uses this bar as its fill, so it must not take the pointer from the control around
    // it.
    bar->blocksPointer = false;
    return bar;
}

Node<ui::Graphic> Spinner(Parent parent, float size, Color color) {
    return ui::Add<SpinnerArc>(parent, "Spinner").Size(size).Tint(color);
}

// The angle comes from the clock alone, so no state is kept between calls, and spinners painted at
// the same moment stand at the same angle.
void PaintSpinner(ui::Painter& painter, Vec2 center, float diameter, Color color) {
    constexpr double SECONDS_PER_TURN = 0.9;
    const float thickness = diameter / 9;
    // At 1.35 seconds, 1.5 turns have passed; fmod keeps 0.5, which gives -180 degrees. The whole
    // turns are dropped in double precision, since a float would lose the small steps once the
    // clock has run for long.
    const float degrees = -360 * std::fmod(Time::RealNow() / SECONDS_PER_TURN, 1.0);
    // The ring lies around the origin, not around `center`, so that the transform below turns it
    // about its own middle.
    const Rect ring = Rect{}.Grown(diameter / 2);
    const auto drawRing = [&](Color ink) { painter.DrawShape(ring, theme::Round(CLEAR, {ink, thickness})); };

    painter.Transformed(ui::Affine::Moving(center) * ui::Affine::Turning(degrees), [&] {
        drawRing(color.WithAlpha(color.a * 0.2f));
        painter.Filled(ring, ui::FillFrom::Clockwise, 0.25f, [&] { drawRing(color); });
        // Round caps for the quarter arc, which runs clockwise from the top to the right. They sit
        // in the middle of the stroke: for a diameter of 72 the stroke is 8, so the caps have
        // radius 4 and lie 32 from the centre.
        for (Vec2 end : {Vec2{0, 1}, Vec2{1, 0}})
            painter.DrawCircle(end * (diameter - thickness) / 2.0f, thickness / 2, {color});
    });
}

Node<ui::RadarChart> Radar(Parent parent, const std::vector<std::string>& spokes) {
    constexpr float DIAMETER = 184;
    const auto chart = ui::Add<ui::RadarChart>(parent, "Radar").Size(DIAMETER).Margin({100, 36}).Tint(theme::Cyan);
    chart->gridColor = theme::Line;
    // One value for each spoke, in the same order as the names.
    chart->values.resize(spokes.size());
    for (std::size_t i = 0; i < spokes.size(); ++i) {
        const Vec2 spoke = ui::RadarChart::Spoke(i, spokes.size());
        // The name is anchored where its spoke meets the edge, 6 further out, and is pivoted on
        // the side that faces the chart. For the spoke {0, 1}, the anchor is {0.5, 1} and the
        // pivot {0.5, 0}, so the name's bottom centre sits just above the chart and a longer name
        // grows away from it.
        Text(chart, spokes[i], theme::Caption.Sized(20))
            .At(0.5f + spoke / 2.0f, spoke * 6.0f)
            .Pivot(0.5f - spoke / 2.0f);
    }
    return chart;
}

}  // namespace tandor::kit
