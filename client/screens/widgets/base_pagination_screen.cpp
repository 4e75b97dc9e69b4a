/*
 * Works out how many pages a list needs and keeps the page index, the two buttons and the label in
 * step.
 */
#include "client/screens/widgets/base_pagination_screen.h"

#include "client/screens/going_home.h"

namespace tandor {

void Pagination::InitialSetup(int elementsAmount) {
    _elementsAmount = elementsAmount;
    // Rounds up: 13 elements at 6 per page give (13 + 5) / 6 = 3 pages.
    _maxPages = (elementsAmount + maxElementPerPagination - 1) / maxElementPerPagination;
    TurnTo(0);
}

void Pagination::CheckPaginationButtons() {
    paginationNext->SetInteractable(GetIndexChunk().indexTo < _elementsAmount);
    paginationPrevious->SetInteractable(_offsetIndex >= 1);
    paginationText->SetText(Format("{0} OF {1}", _offsetIndex + 1, _maxPages));
}

Pagination::IndexChunk Pagination::GetIndexChunk() const {
    return {_offsetIndex * maxElementPerPagination, (_offsetIndex + 1) * maxElementPerPagination};
}

void Pagination::OnGoHomePressed() {
    BackToHome();
}

void Pagination::TurnTo(int page) {
    // The lower bound is applied last, so an empty list, whose last page would be -1, stays at 0.
    _offsetIndex = std::max(std::min(page, _maxPages - 1), 0);
    CheckPaginationButtons();
}

}  // namespace tandor
