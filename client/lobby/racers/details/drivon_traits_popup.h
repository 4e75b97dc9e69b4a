/*
 * Declares the popup that pages through racers. The two button handlers only ask for a
 * neighbouring index and leave the bounds to TurnTo.
 */
#pragma once

#include "client/lobby/racers/details/drivon_trait_element.h"
#include "client/screens/ui_screen.h"
#include "platform/engine/ui/widgets/control.h"

namespace tandor {

/// The racer that a `DrivonTraitsPopup` shows first.
struct DrivonTraitsPopupContext {
    std::shared_ptr<tandor::BotData> BotData;
};

/// Pages through the details of the player's racers.
class DrivonTraitsPopup : public UIScreen<DrivonTraitsPopupContext> {
public:
    Ref<DrivonTraitElement> drivonTraitElement;
    Ref<ui::Button> nextButton, previousButton;
    Ref<ui::Label> paginationText;

    // May ask for an index past the end, which TurnTo ignores.
    void OnGoToNextBot() { TurnTo(_paginationIndex + 1); }
    void OnGoToPreviousBot() { TurnTo(_paginationIndex - 1); }

protected:
    Task<> Initialize(std::shared_ptr<DrivonTraitsPopupContext> context) override;

private:
    void TurnTo(std::ptrdiff_t index);

    // The list is rebuilt by Initialize and shares ownership of the racers, so they outlive a
    // change of the player's own list.
    std::vector<std::shared_ptr<BotData>> _allBots;
    // Counts from zero, whereas the page text counts from one.
    std::ptrdiff_t _paginationIndex = 0;
};

void BuildLayout(DrivonTraitsPopup& popup);

}  // namespace tandor
