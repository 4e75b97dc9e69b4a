#pragma once

#include <functional>
#include <map>

#include "platform/engine/ui/widgets/scroll_view.h"

namespace tandor::ui {

/// Shows any number of rows in the vertical scroll view beside it, with objects only for those in sight.
class RecyclingList final : public Widget {
public:
    Template rowTemplate;
    float rowHeight = 100;
    /// Asked for each row when the count is set; without it all are `rowHeight` high.
    std::function<float(int index)> heightOf;
    float spacing = 0;

    /// A row object is about to show the entry of this index.
    Event<int, Object&> FillRow;

    int Count() const { return static_cast<int>(_tops.size()) - 1; }
    /// Fills the rows in sight anew.
    void SetCount(int count);

    /// From the top down.
    std::vector<Ref<Object>> LiveRows() const;

protected:
    void OnAttach() override;
    void OnLateUpdate() override { ShowRowsInSight(); }

private:
    void ShowRowsInSight();
    void RecycleOutside(int first, int end);
    void ShowRow(int index);

    Ref<ScrollView> _view;
    std::vector<float> _tops{0};  ///< Of each row, and of the one that would follow the last.
    std::map<int, Ref<Object>> _live;
    std::vector<Ref<Object>> _spare;
};

}  // namespace tandor::ui
