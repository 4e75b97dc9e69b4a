#pragma once

#include <string>

#include "client/competition_view/tournaments/wins_and_losses_bar.h"
#include "platform/engine/ui/widgets/graphic.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// A card of the rules screen that shows what one arena costs and pays.
class HowToPlayScreenArenaData : public Component {
public:
    Ref<WinsAndLosses_Bar> winsAndLossesBar;
    Ref<ui::Label> arenaName_Text, winAllRacesRewardValue_Text, entryFeeValue_Text;
    Ref<ui::Label> _winAllRacesExtraTextTitle, _winAllRacesExtraTextValue, _entryFeeValueExtraTextValue;
    Ref<ui::Label> _winOneRaceValueExtraTextValue;
    Ref<ui::Image> nameTrackImage, isometricTrackImage;
    Ref<ui::Graphic> backgroundImage;

    /// Does nothing for an arena that the catalogue does not have.
    void Init(const std::string& arenaId);
};

void BuildLayout(HowToPlayScreenArenaData& card);

}  // namespace tandor
