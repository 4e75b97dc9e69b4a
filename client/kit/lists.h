#pragma once

#include "client/kit/basics.h"

namespace tandor::kit {

/// A scrolling list that can stand in for its items with an empty notice. What is built in it goes among its items.
class ListView final : public ui::Widget {
public:
    Ref<ui::ScrollView> view;
    /// Shown by itself while there are no items, unless it is empty.
    std::string emptyText;
    /// Keeps a row of items that fits in the middle of the view; one that is too long still scrolls from the start.
    bool centred = false;
    Ref<ui::Label> emptyNotice;

    Object& Inside() const override { return view->Inside(); }
    /// The box that holds the items, for its padding or layout.
    Node<ui::Box> Items() const { return view->content; }

protected:
    void OnLateUpdate() override;
};

// A list has no size of its own. It takes the spare room of a row or column, unless it is given a length.

Node<ListView> ScrollList(Parent parent, float gap = theme::Gap);
Node<ListView> ScrollRow(Parent parent, float gap = theme::Gap);
/// A row of a few tiles, which sit in the middle while they fit.
Node<ListView> CentredScrollRow(Parent parent, float gap = theme::Gap);
/// As many columns as fit, with room for what sticks out a little from a cell.
Node<ListView> ScrollGrid(Parent parent, Vec2 cellSize, float gap = 24);
/// Makes a list recycle its rows, for when there may be hundreds.
Ref<ui::RecyclingList> Recycle(const Ref<ListView>& list, float rowHeight, Template rowTemplate);

// The notices by themselves. Each is a centred label whose own object holds its icon as well.

Node<ui::Label> LoadingNotice(Parent parent, std::string text = "Loading...");
Node<ui::Label> EmptyNotice(Parent parent, std::string text, const std::string& icon = "inbox");
Node<ui::Label> ErrorNotice(Parent parent, std::string text);

}  // namespace tandor::kit
