/*
 * Opens the screen that belongs to each tab of the bar through TandorScreenManager. The four
 * selection screens are opened with the shared REPLACING options, the side menu without them, and
 * home uses BackToHome.
 */
#include "client/lobby/navigation/navigation_bar.h"

#include "client/lobby/arenas/select_arena_screen.h"
#include "client/lobby/deck_selection/select_deck_screen.h"
#include "client/lobby/masks/select_avatar_mask_screen.h"
#include "client/lobby/navigation/nav_menu.h"
#include "client/lobby/racers/select_drivon_screen.h"
#include "client/screens/tandor_screen_manager.h"

namespace tandor {
namespace {

constexpr OpenOptions REPLACING{.replaceExisting = true};

}  // namespace

void NavigationBar::OnGoHomePressed() {
    BackToHome();
}

void NavigationBar::OnNavMenuPressed() {
    TandorScreenManager::Open<NavMenu>();
}

void NavigationBar::OnMaskScreenSelected() {
    TandorScreenManager::Open<SelectAvatarMaskScreen>(SelectAvatarMaskContext{}, REPLACING);
}

void NavigationBar::OnDeckScreenSelected(bool isArenaPaymentFlow) {
    // The flag is passed on to the deck screen unchanged. The bar's own DECKS tab gives false, so
    // true comes only from a caller outside the bar's layout.
    TandorScreenManager::Open<SelectDeckScreen>(SelectDeckContext{.IsArenaFlow = isArenaPaymentFlow}, REPLACING);
}

void NavigationBar::OnDrivonsScreenSelected() {
    TandorScreenManager::Open<SelectDrivonScreen>(SelectDrivonContext{.IsOpenedFromArena = false}, REPLACING);
}

void NavigationBar::OnArenaSelected() {
    TandorScreenManager::Open<SelectArenaScreen>(REPLACING);
}

}  // namespace tandor
