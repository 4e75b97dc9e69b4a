#pragma once

#include "client/accounts/players/player_data.h"
#include "client/lobby/racers/drivon_card_ui.h"
#include "client/lobby/racers/drivon_filter_element_button.h"
#include "client/screens/widgets/base_pagination_screen.h"

namespace tandor {

/// Where a `SelectDrivonScreen` was opened from.
struct SelectDrivonContext {
    bool IsOpenedFromArena = false;
};

/// Where the player picks their racer. The chosen one comes first, and the default one last.
class SelectDrivonScreen : public BasePaginationScreen<SelectDrivonContext> {
public:
    static constexpr const char* ALL_FILTER = "All";

    /// One for each slot of a page.
    std::vector<Ref<DrivonCardUI>> drivonCardUIs;
    std::vector<Ref<DrivonFilterElementButton>> drivonFilters;
    /// Holds the filters, and shows once they are counted.
    Ref<Object> filterSection;
    Ref<Object> buyCapsuleNotification, withCapsuleLayout, noCapsuleLayout;
    Ref<ui::Label> capsulesCountText, drivonsCountText;
    Ref<Object> homeButton, backButton, navigationBar, navigationBarRoom;
    std::vector<Ref<Object>> objectsToHideOnIOSProd;

    /// The developers' racer builder, which the start-up gives the screen. Its button shows only where there is one.
    Template drivonsTestScene;
    Ref<ui::Button> createDrivonButton;

    void OnShowNextPagination() override;
    void OnShowPreviousPagination() override;
    void ShowDrivonUniverseScreen();
    void OnOpenFactionsPowers();
    void OnBuyCapsulePressed();
    void LoadCreateDrivonScene();

protected:
    void OnCreate() override;
    Task<> Initialize(std::shared_ptr<SelectDrivonContext> context) override;
    Task<> OnStartHide() override;

private:
    void ShowCounts();
    void SetFilters();
    void ShowDrivons();
    void OnFilterSelected(const std::string& type);
    void OnDrivonSelected(const std::string& drivonId);
    void OnDrivonCardPreselected(const std::string& drivonId);

    std::shared_ptr<PlayerData> _playerData;
    /// In the order shown, and as filtered.
    std::vector<std::shared_ptr<BotWrapper>> _playerDrivons;
    /// Cards answer to presses rather than to hovering.
    bool _isMobile = true;
};

void BuildLayout(SelectDrivonScreen& screen);

}  // namespace tandor
