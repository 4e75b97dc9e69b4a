#pragma once

#include <string>

#include "client/kit/theme.h"
#include "platform/engine/ui/ui.h"

namespace tandor::kit {

using ui::Node;
using ui::Parent;

Node<ui::Box> Row(Parent parent, float gap = theme::Gap);
Node<ui::Box> Column(Parent parent, float gap = theme::Gap);
/// See `ui::Grid` for what a 0 means.
Node<ui::Grid> Grid(Parent parent, int columns, Vec2 cellSize = {}, float gap = theme::Gap);
/// Takes up the spare room of a row or column.
Node<ui::Box> Spacer(Parent parent);
/// A hairline across a row or column.
Node<ui::Shape> Divider(Parent parent);

/// A bare shape, with no layout of its own.
Node<ui::Shape> Surface(Parent parent, const ui::ShapeStyle& style);
/// A padded column on a surface; `.AsRow(gap)` turns it.
Node<ui::Shape> Panel(Parent parent, const ui::ShapeStyle& style = theme::Raised);

Node<ui::Label> Text(Parent parent, std::string text, const theme::TextLook& look = theme::Body);
/// With nothing in it yet.
Node<ui::Label> Text(Parent parent, const theme::TextLook& look);
/// By its name in the icon font, such as "rocket".
Node<ui::Icon> Icon(Parent parent, const std::string& name, float size = 48, Color color = theme::Text);
Node<ui::Image> Picture(Parent parent, ui::Sprite sprite = {}, ui::Fit fit = ui::Fit::Contain);
Node<ui::Label> Logo(Parent parent, float size = 56);

/// A short text or count on a coloured pill. The label's own object is the whole badge.
Node<ui::Label> Badge(Parent parent, std::string text, Color fill = theme::Pink, float height = 40);

/// Set its `fillAmount`. The shape's own object is the whole bar, track included.
Node<ui::Shape> ProgressBar(Parent parent, Color fill = theme::Cyan, float height = 20);

/// Turns for as long as it shows.
Node<ui::Graphic> Spinner(Parent parent, float size = 72, Color color = theme::Cyan);
void PaintSpinner(ui::Painter& painter, Vec2 center, float diameter, Color color);

/// A chart with its spokes named, clockwise from the top. The names lie in its margin.
Node<ui::RadarChart> Radar(Parent parent, const std::vector<std::string>& spokes);

}  // namespace tandor::kit
