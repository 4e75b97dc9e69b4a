#pragma once

#include "client/lobby/racers/drivon_card_stats_ui.h"
#include "client/screens/buttons/basic_button.h"
#include "client/screens/widgets/remote_raw_image.h"

namespace tandor {

class RacerPortrait;

/// One racer's card. A press, or hovering, brings up the buttons that pick the racer and show its details.
class DrivonCardUI : public BasicButton {
public:
    using IdCallback = Callback<const std::string&>;

    /// The faces of an NFT racer and of the default one.
    Ref<Object> drivonLayout, pimLayout;
    Ref<DrivonCardStatsUI> drivonCardStatsUI, pimCardStatsUI;
    Ref<ui::Image> factionImage, drivonTypeImage;
    Ref<RemoteRawImage> botImage;
    /// The racer as the race draws it, on each face.
    Ref<RacerPortrait> racerPortrait, pimRacerPortrait;
    Ref<Object> loadingPanel, errorLoadingObject, preselectedLayout, placeholder;
    std::vector<Ref<Object>> SelectedLayouts;
    Ref<BasicButton> selectButton;

    /// Empty for a placeholder.
    std::string ID() const { return _botData ? _botData->id : ""; }

    void ConfigureDrivonCard(std::shared_ptr<BotData> drivon, IdCallback onDrivonSelected, IdCallback onCardPressed,
                             bool isMobile);
    void ConfigureAsPlaceholder();
    void ToggleCardSelected(bool selected);
    void ToggleCardPreselected(bool preselected);

    void OnPressed();
    void OnHoverEnter();
    void OnHoverExit();
    void OnSelectCard();
    void OnShowStats();

private:
    Task<> LoadPicture(std::shared_ptr<BotData> drivon);

    bool _isSelected = false;
    bool _isMobile = true;
    std::shared_ptr<BotData> _botData;
    IdCallback _onDrivonSelected, _onCardPressed;
};

void BuildLayout(DrivonCardUI& card);

}  // namespace tandor
