/*
 * Keeps row objects just for the indices in view, and places them by a table of running row tops.
 * SetCount rebuilds the table; after that, each scroll and each late update moves rows that left
 * the view to a spare list, from which new ones are taken.
 */
#include "platform/engine/ui/widgets/recycling_list.h"

namespace tandor::ui {

void RecyclingList::OnAttach() {
    _view = GetObject().GetOrAdd<ScrollView>();
    _view->Scrolled.Subscribe(*this, &RecyclingList::ShowRowsInSight);
}

void RecyclingList::SetCount(int count) {
    // An empty range recycles every row, so that rows which stay in view are filled again too.
    RecycleOutside(0, 0);
    // Three rows of 100 with a spacing of 10 give the tops 0, 110, 220 and 330, and a content
    // height of 320.
    _tops = {0};
    for (int index = 0; index < count; ++index)
        _tops.push_back(_tops.back() + (heightOf ? heightOf(index) : rowHeight) + spacing);
    _view->content->height = std::max(_tops.back() - spacing, 0.0f);
    _view->SetOffset(_view->Offset());
    ShowRowsInSight();
}

std::vector<Ref<Object>> RecyclingList::LiveRows() const {
    std::vector<Ref<Object>> rows;
    for (const auto& [index, row] : _live) rows.push_back(row);
    return rows;
}

void RecyclingList::ShowRowsInSight() {
    const auto rowAt = [&](float offset) {
        // The row is the last one whose top is not beyond the offset: with tops 0, 110 and 220, an
        // offset of 110 gives row 1.
        return static_cast<int>(std::ranges::upper_bound(_tops, offset) - _tops.begin()) - 1;
    };
    const int first = rowAt(_view->Offset());
    const int end = rowAt(_view->Offset() + GetBox().Size().y) + 1;
    // Recycling first lets the loop below reuse these rows before it makes new ones.
    RecycleOutside(first, end);
    for (int index = first; index < std::min(end, Count()); ++index) {
        if (!_live.contains(index)) ShowRow(index);
    }
}

void RecyclingList::RecycleOutside(int first, int end) {
    std::erase_if(_live, [&](const auto& entry) {
        if (entry.first >= first && entry.first < end) return false;
        entry.second->SetActive(false);
        _spare.push_back(entry.second);
        return true;
    });
}

void RecyclingList::ShowRow(int index) {
    if (_spare.empty()) _spare.push_back(_view->content->GetObject().AddChild("Row", rowTemplate));
    const Ref<Object> row = _live[index] = _spare.back();
    _spare.pop_back();

    Box& box = Box::Of(*row);
    box.floating = true;
    box.anchorMin = Anchor::TopLeft;
    box.anchorMax = Anchor::TopRight;
    box.pivot = Anchor::Top;
    box.position = {0, -_tops[index]};
    box.height = _tops[index + 1] - _tops[index] - spacing;
    row->SetActive(true);
    FillRow.Raise(index, *row);
}

}  // namespace tandor::ui
