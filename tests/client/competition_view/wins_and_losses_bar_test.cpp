#include "client/competition_view/tournaments/wins_and_losses_bar.h"

#include "tests/support/ui_test.h"

namespace tandor::test {
namespace {

using testing::ElementsAre;

constexpr Color EMPTY = Color::Hex(0x101010), WON = Color::Hex(0x20e020), LOST = Color::Hex(0xe02020);

class WinsAndLosses : public UiTest {
protected:
    WinsAndLosses() { bar->ChangeDotColors(EMPTY, WON, LOST); }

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

TEST_F(WinsAndLosses, NewColoursGoToTheDotsOfTheOldOnesAndToThoseToCome) {
    constexpr Color ODD = Color::Hex(0xff3d9a), GREY = Color::Hex(0x808080);
    bar->Show(2, 1, {.w = 3, .l = 3});
    const auto losses = bar->lossRoot->GetAllInChildren<ui::Graphic>();
    // A colour that some other code gave a dot is left alone; one a hair off a known colour counts as that colour.
    bar->winRoot->GetAllInChildren<ui::Graphic>().at(1)->color = ODD;
    losses.at(2)->color = Color{EMPTY.r + 1e-6f, EMPTY.g, EMPTY.b, EMPTY.a};

    bar->ChangeDotColors(WHITE, BLACK, GREY);
    EXPECT_THAT(Dots(*bar->winRoot), ElementsAre(BLACK, ODD, WHITE));
    EXPECT_THAT(Dots(*bar->lossRoot), ElementsAre(GREY, WHITE, WHITE));

    bar->Show(1, 2, {.w = 2, .l = 3});
    EXPECT_THAT(Dots(*bar->winRoot), ElementsAre(BLACK, WHITE));
    EXPECT_THAT(Dots(*bar->lossRoot), ElementsAre(GREY, GREY, WHITE));
}

}  // namespace
}  // namespace tandor::test
