#include "client/competition_view/tournaments/wins_and_losses_bar.h"

#include "platform/engine/objects/object.h"

namespace tandor {
void WinsAndLosses_Bar::Show(int wins, int losses, TournamentRuleData rules) {
    Rebuild(_winDots, *winRoot, rules.w);
    Rebuild(_loseDots, *lossRoot, rules.l);
    SetWinAndLossDots(wins, losses);
}

void WinsAndLosses_Bar::SetWinAndLossDots(int wins, int losses) {
    SetWinDotResults(wins);
    SetLoseDotResults(losses);
}

void WinsAndLosses_Bar::Rebuild(Dots& dots, Object& root, int count) const {
    for (const Ref<ui::Graphic>& old : dots) {
        // It would keep its place in the row until the end of the frame.
        old->SetActive(false);
        old->GetObject().Destroy();
    }
    dots.clear();
    for (int i = 0; i < count; ++i) dots.push_back(root.AddChild("Dot", dot)->Get<ui::Graphic>());
}

void WinsAndLosses_Bar::Light(const Dots& dots, int count, Color lit) const {
    for (int i = 0; i < std::ssize(dots); ++i) dots[i]->color = i < count ? lit : emptyResultDotColor;
}

}  // namespace tandor
