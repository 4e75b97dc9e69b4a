#pragma once

#include <memory>
#include <string>

#include "client/screens/ui_screen.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// What a `TournamentPromoPopup` says.
struct TournamentPromoPopupContext {
    std::string Title;
    std::string Description;
    std::string PrizePool;
};

/// Announces a tournament and its prizes.
class TournamentPromoPopup : public UIScreen<TournamentPromoPopupContext> {
public:
    Ref<ui::Label> title, description, prizePoolText;

protected:
    Task<> Initialize(std::shared_ptr<TournamentPromoPopupContext> context) override;
};

/// Tells the player how many tokens they can claim today.
class ClaimYourGlimsPopup : public UIScreen<> {
public:
    Ref<ui::Label> glimsText;

    /// `{0}` is the amount.
    std::string textToShow;

protected:
    Task<> Initialize() override;
};

void BuildLayout(TournamentPromoPopup& popup);
void BuildLayout(ClaimYourGlimsPopup& popup);

}  // namespace tandor
