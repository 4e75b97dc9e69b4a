#pragma once

#include "client/screens/ui_screen.h"
#include "platform/engine/ui/ui.h"

namespace tandor {

/// The paging of a list screen: which page shows, and the controls that say so.
class Pagination {
public:
    /// The end is not included, and may lie beyond the last element.
    struct IndexChunk {
        int indexFrom;
        int indexTo;
    };

    Ref<ui::Button> paginationNext, paginationPrevious;
    Ref<ui::Label> paginationText;
    int maxElementPerPagination = 6;

    virtual ~Pagination() = default;

    /// Goes to the first page.
    void InitialSetup(int elementsAmount);
    void CheckPaginationButtons();

    int GetPosibleMaxAmountOfElements() const { return _maxPages * maxElementPerPagination; }
    IndexChunk GetIndexChunk() const;

    virtual void OnShowNextPagination() { TurnTo(_offsetIndex + 1); }
    virtual void OnShowPreviousPagination() { TurnTo(_offsetIndex - 1); }

    void OnGoHomePressed();

private:
    void TurnTo(int page);

    int _offsetIndex = 0;
    int _maxPages = 0;
    int _elementsAmount = 0;
};

/// The base of the screens that show a list page by page.
template <class TContext>
class BasePaginationScreen : public UIScreen<TContext>, public Pagination {
public:
    void OnGoBackPressed() { this->CloseScreen(); }
};

}  // namespace tandor
