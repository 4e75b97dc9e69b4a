/*
 * Holds the widgets and the state of an arena's card. BuildLayout creates the widgets and sets the
 * public references, SetArenaItemUI then writes an arena into them, and a press raises the event
 * with the stored id, so the three have to happen in that order.
 */
#pragma once

#include <string>
#include <vector>

#include "client/backend/records/arena_catalog.h"
#include "client/competition_view/tournaments/wins_and_losses_bar.h"
#include "client/screens/buttons/basic_button.h"
#include "platform/base/event.h"
#include "platform/engine/ui/widgets/graphic.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// The card of one arena, which selects it when it is pressed.
class ArenaButton : public BasicButton {
public:
    Ref<ui::Label> arenaName_Text, description, winAllRacesRewardValue_Text, entryFeeValue_Text;
    Ref<ui::Image> nameTrackImage, isometricTrackImage, backgroundCard;
    // The strip behind the entry fee, not the background of the card.
    Ref<ui::Graphic> backgroundImage;
    Ref<Object> arenaBlockedBackground;
    std::vector<Ref<Object>> freeplayObjectsToHide;
    Ref<WinsAndLosses_Bar> winsAndLossesBar;

    /// With the arena's id.
    Event<const std::string&> OnArenaItemSelected;

    void SetArenaItemUI(ArenaCatalog& arenaData, bool isBlocked, bool isInSelectArenaScreen);
    void ArenaSelectedTriggered();

    // The reference changes its content with the next SetArenaItemUI; copy it to keep the id.
    const std::string& ArenaID() const { return _arenaId; }

private:
    ArenaCatalog _arenaData;
    std::string _arenaId;
    bool _isBlocked = false;
};

void BuildLayout(ArenaButton& card);

}  // namespace tandor
