#pragma once

#include "client/kit/kit.h"
#include "client/screens/widgets/base_pagination_screen.h"
#include "client/screens/widgets/remote_raw_image.h"

// What the layouts of the player's racers and masks have in common.
namespace tandor {

/// A frame with a picture from the web, and what covers it while that loads or after it has failed.
struct Portrait {
    ui::Node<ui::Shape> frame;
    Ref<RemoteRawImage> image;
    Ref<Object> loading, error;
};

Portrait AddPortrait(ui::Parent parent, float iconSize = 72);

/// Dresses a lobby's button as a strip that shows one of the player's choices. Its caption is for the choice's name.
Portrait DressAsChoice(ui::Button& button, const std::string& heading);

/// Three columns and two rows that share the spare height. It gives the six cells in reading order.
std::vector<ui::Node<ui::Box>> AddPageSlots(ui::Parent parent);

/// Fills a slot that has nothing to show.
Ref<Object> AddEmptySlot(ui::Parent slot, const std::string& icon);

template <class Screen>
void AddPager(ui::Parent row, Screen& screen) {
    screen.paginationPrevious = kit::IconButton(row, "chevron-left", theme::Pill)
                                    .Named("Previous")
                                    .OnClick(screen, &Screen::OnShowPreviousPagination);
    screen.paginationText = kit::Text(row, theme::Subheading.Centered()).Width(120).Named("Page");
    screen.paginationNext =
        kit::IconButton(row, "chevron-right", theme::Pill).Named("Next").OnClick(screen, &Screen::OnShowNextPagination);
}

}  // namespace tandor
