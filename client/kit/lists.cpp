/*
 * Builds scrolling lists and the notices that stand in for their contents. Frame makes the parts
 * they share, namely the view, the scroll bar and a hidden empty notice, and the public builders
 * then lay out the items as a column, row or grid. In each late update, ListView shows or hides
 * the notice according to its items and keeps a centred row as wide as the view. Recycle is
 * applied to a finished list, since it takes over its spacing.
 */
#include "client/kit/lists.h"

namespace tandor::kit {
namespace {

constexpr float BAR_THICKNESS = 8;
/// Across a list, where nothing scrolls away, the glow of an item may reach this far outside it.
constexpr float GLOW_ROOM = 32;
constexpr float NOTICE_ICON = 80;

Node<ui::Label> Notice(Parent parent, std::string text) {
    const auto notice = Text(parent, std::move(text), theme::Body.In(theme::Muted).Centered());
    // Set 40 below the middle, half the icon's height, so that icon and text together look
    // centred.
    notice.Span(ui::Anchor::Left, ui::Anchor::Right).Margin({theme::Gap, 0}).GetBox().position.y = -NOTICE_ICON / 2;
    return notice;
}

template <class T>
void PutAbove(const Node<T>& icon) {
    // The icon's bottom edge sits a gap above the top of the text. It is a child of the label, so
    // it shows and hides with it.
    icon.At(ui::Anchor::Top, {0, theme::Gap}).Pivot(ui::Anchor::Bottom);
}

Node<ListView> Frame(Parent parent, ui::Axis axis) {
    const auto list = ui::Add<ListView>(parent, "List").Flex();
    // The parts are built in the list's own object. Built in the list itself, they would go
    // through Inside, which needs `view` to be set already and would put them among the items.
    Object& frame = list.GetObject();

    // The bar lies just outside the list, in the padding around it, so that the items line up with their neighbours.
    const bool vertical = axis == ui::Axis::Vertical;
    list->view = ui::Add<ui::ScrollView>(frame, "View", axis).Fill();
    // The overhang is given across the scrolling direction only; along it, items are still cut off
    // at the view's edge.
    list->view->GetBox().clipOverhang = vertical ? Vec2{GLOW_ROOM, 0} : Vec2{0, GLOW_ROOM};
    const auto bar =
        ui::Add<ui::ScrollBar>(frame, "ScrollBar").Dock(vertical ? ui::Edge::Right : ui::Edge::Bottom, BAR_THICKNESS);
    // Docked inside the edge, the bar is then moved out by its own thickness plus a gap: to the
    // right of a vertical list, or below a horizontal one.
    bar.Tint(theme::Muted).GetBox().position =
        (vertical ? Vec2{1, 0} : Vec2{0, -1}) * (BAR_THICKNESS + theme::SmallGap);
    bar->trackColor = theme::Line;
    bar->view = list->view;

    list->emptyNotice = EmptyNotice(frame, "").Hidden();
    return list;
}

}  // namespace

void ListView::OnLateUpdate() {
    // The items are at least as wide as the view, so that their row can centre them.
    if (centred && view->ScrollAxis() == ui::Axis::Horizontal) Items().GetBox().minWidth = view->GetBox().Size().x;

    // Hidden items do not count, so a list whose items are all filtered out shows its notice.
    const auto hasItems = [&] {
        return std::ranges::any_of(Inside().Children(), [](auto& item) { return item->IsActiveSelf(); });
    };
    emptyNotice->SetText(emptyText);
    // The items are looked through only if there is a text to show.
    emptyNotice->SetActive(!emptyText.empty() && !hasItems());
}

Node<ListView> ScrollList(Parent parent, float gap) {
    const auto list = Frame(parent, ui::Axis::Vertical);
    list->Items().AsColumn(gap);
    return list;
}

Node<ListView> ScrollRow(Parent parent, float gap) {
    const auto list = Frame(parent, ui::Axis::Horizontal);
    list->Items().AsRow(gap);
    return list;
}

Node<ListView> CentredScrollRow(Parent parent, float gap) {
    const auto list = ScrollRow(parent, gap);
    // Justify needs spare width to work with, which `centred` provides through the minimum width
    // set in OnLateUpdate. Neither has an effect without the other.
    list->Items().Justify(ui::Align::Center);
    list->centred = true;
    return list;
}

Node<ListView> ScrollGrid(Parent parent, Vec2 cellSize, float gap) {
    const auto list = Frame(parent, ui::Axis::Vertical);
    const auto grid = list->Items().With<ui::Grid>().Pad(12);
    grid->cellSize = cellSize;
    grid->spacing = Vec2{gap};
    return list;
}

Ref<ui::RecyclingList> Recycle(const Ref<ListView>& list, float rowHeight, Template rowTemplate) {
    const Ref<ui::RecyclingList> rows = list->view->GetObject().Add<ui::RecyclingList>();
    rows->rowHeight = rowHeight;
    rows->rowTemplate = std::move(rowTemplate);
    // The gap is read once, so a later change to the list's spacing does not reach the rows. A
    // grid has no stack, and its rows keep their default spacing.
    if (const Ref<ui::Stack> stack = list->Inside().Get<ui::Stack>()) rows->spacing = stack->spacing;
    return rows;
}

Node<ui::Label> LoadingNotice(Parent parent, std::string text) {
    const auto notice = Notice(parent, std::move(text)).Named("Loading");
    PutAbove(Spinner(notice));
    return notice;
}

Node<ui::Label> EmptyNotice(Parent parent, std::string text, const std::string& icon) {
    const auto notice = Notice(parent, std::move(text)).Named("Empty");
    PutAbove(Icon(notice, icon, NOTICE_ICON, theme::Muted.WithAlpha(0.6f)));
    return notice;
}

Node<ui::Label> ErrorNotice(Parent parent, std::string text) {
    const auto notice = Notice(parent, std::move(text)).Named("Error");
    PutAbove(Icon(notice, "alert-circle-outline", NOTICE_ICON, theme::Red));
    return notice;
}

}  // namespace tandor::kit
