/*
 * Shows the wins and losses of a run by colouring dots from the start of each row. Show builds
 * both rows to the lengths in the rules and then lights them, while the setters only recolour dots
 * that exist. Whether a dot is lit is stored nowhere but in its colour, so the three colour fields
 * must match what the dots were painted with.
 */
#include "client/competition_view/tournaments/wins_and_losses_bar.h"

#include "platform/engine/objects/object.h"

namespace tandor {
namespace {

// Compares the squared distance over all four channels, so that tiny rounding differences do not
// count. A difference of 0.000001 in one channel gives 1e-12 and passes; 0.0001 gives 1e-8 and
// does not.
bool IsSame(Color a, Color b) {
    const Color d = a - b;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.99999944e-11f;
}

}  // namespace

void WinsAndLosses_Bar::Show(int wins, int losses, TournamentRuleData rules) {
    Rebuild(_winDots, *winRoot, rules.w);
    Rebuild(_loseDots, *lossRoot, rules.l);
    SetWinAndLossDots(wins, losses);
}

void WinsAndLosses_Bar::SetWinAndLossDots(int wins, int losses) {
    SetWinDotResults(wins);
    SetLoseDotResults(losses);
}

void WinsAndLosses_Bar::ChangeDotColors(Color emptyColor, Color winColor, Color loseColor) {
    const auto recolor = [&](const Dots& dots, Color oldLit, Color newLit) {
        for (const Ref<ui::Graphic>& shown : dots) {
            if (IsSame(shown->color, emptyResultDotColor))
                shown->color = emptyColor;
            else if (IsSame(shown->color, oldLit))
                shown->color = newLit;
        }
    };
    recolor(_winDots, winResultDotColor, winColor);
    recolor(_loseDots, loseResultDotColor, loseColor);
    // The fields change only after both rows are done, because recolor still compares the dots
    // with the old empty colour.
    emptyResultDotColor = emptyColor;
    winResultDotColor = winColor;
    loseResultDotColor = loseColor;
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
    // With 5 dots and a count of 2, dots 0 and 1 are lit and the rest are empty. A count above the
    // row's length lights the whole row, and zero or less lights none.
    for (int i = 0; i < std::ssize(dots); ++i) dots[i]->color = i < count ? lit : emptyResultDotColor;
}

}  // namespace tandor
