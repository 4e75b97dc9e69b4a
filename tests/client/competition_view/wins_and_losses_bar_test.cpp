#include "client/competition_view/tournaments/wins_and_losses_bar.h"

#include "tests/support/ui_test.h"

namespace tandor::test {
namespace {

using testing::ElementsAre;

constexpr Color EMPTY = Color::Hex(0x101010), WON = Color::Hex(0x20e020), LOST = Color::Hex(0xe02020);

class WinsAndLosses : public UiTest {
protected:
    WinsAndLosses() {
        bar->emptyResultDotColor = EMPTY;
        bar->winResultDotColor = WON;
        bar->loseResultDotColor = LOST;
    }

    /// The colours of the dots that show in a row, in their order.
    static std::vector<Color> Dots(const Object& row) {
        std::vector<Color> colors;
        for (const Ref<ui::Graphic>& dot : row.GetAllInChildren<ui::Graphic>()) colors.push_back(dot->color);
        return colors;
    }

    Ref<WinsAndLosses_Bar> bar = AddWinsAndLossesBar(*canvas);
};

TEST_F(WinsAndLosses, EachRowHasADotForEveryRaceOfTheRulesAndLightsThoseRun) {
    bar->Show(2, 1, {.w = 3, .l = 2});
    EXPECT_THAT(Dots(*bar->winRoot), ElementsAre(WON, WON, EMPTY));
    EXPECT_THAT(Dots(*bar->lossRoot), ElementsAre(LOST, EMPTY));

    bar->SetWinAndLossDots(0, 2);
    EXPECT_THAT(Dots(*bar->winRoot), ElementsAre(EMPTY, EMPTY, EMPTY));
    EXPECT_THAT(Dots(*bar->lossRoot), ElementsAre(LOST, LOST));

    // Other rules take the place of the last ones at once.
    bar->Show(1, 0, {.w = 2, .l = 1});
    EXPECT_THAT(Dots(*bar->winRoot), ElementsAre(WON, EMPTY));
    EXPECT_THAT(Dots(*bar->lossRoot), ElementsAre(EMPTY));
}

}  // namespace
}  // namespace tandor::test
