/*
 * Checks how a racer's four scores become bars and captions, first with no balancing data present
 * and then against tables of different lengths. Initialize runs on the same view each time, so the
 * later rows also show that old values are replaced. The number of entries in a score's table is
 * its maximum; the entries themselves play no part here.
 */
#include "client/content/balancing_manager.h"
#include "client/content/racers/drivon_data.h"
#include "client/lobby/racers/drivon_card_stats_ui.h"
#include "tests/support/ui_test.h"

namespace tandor::test {
namespace {

using DrivonCardStats = UiTest;
using Type = DrivonAttributeType;

TEST_F(DrivonCardStats, EachBarIsTheScoreOutOfItsTableAndWithoutBalancingStaysHalfFull) {
    const auto view = ui::Add<DrivonCardStatsUI>(canvas, "Stats");
    BuildLayout(*view, 24);
    // A marker text, so that a caption which Initialize leaves alone can be told from one that it
    // writes.
    for (auto& stat : view->stats) stat.maxValueText->SetText("/?");
    DrivonData racer;
    racer.MaxSpeedScore = 7;
    racer.AccelerationScore = 6;
    racer.DurabilityScore = 3;
    racer.WillpowerScore = 2;

    const auto shown = [&] {
        std::vector<std::tuple<float, std::string, std::string>> rows;
        for (const auto& stat : view->stats)
            rows.emplace_back(stat.bar->fillAmount, stat.barText->Text(), stat.maxValueText->Text());
        return rows;
    };
    using Row = std::tuple<float, std::string, std::string>;
    // No BalancingManager has been created yet, so the maximum is unknown: the score is written,
    // the bar stays at 0.5 and the marker survives.
    view->Initialize(racer);
    EXPECT_THAT(shown(), testing::ElementsAre(Row{0.5f, "7", "/?"}, Row{0.5f, "6", "/?"}, Row{0.5f, "3", "/?"},
                                              Row{0.5f, "2", "/?"}));

    const auto balancing = Object::Create("Balancing")->Add<BalancingManager>();
    // Listed out of order: each row names the score that it is for. A score past its table fills the bar, and an
    // empty table leaves it empty.
    balancing->DrivonAttributesConfig.ScoresToStatsList = {
        {Type::Willpower, std::vector<float>(5)},
        {Type::MaxSpeed, std::vector<float>(10)},
        {Type::Durability, {}},
        {Type::Acceleration, std::vector<float>(4)},
    };
    // Expected fills: 7 / 10 = 0.7, 6 / 4 held at 1, 0 for the empty table with no division by its
    // length, and 2 / 5 = 0.4.
    view->Initialize(racer);
    EXPECT_THAT(shown(), testing::ElementsAre(Row{0.7f, "7", "/10"}, Row{1, "6", "/4"}, Row{0, "3", "/0"},
                                              Row{0.4f, "2", "/5"}));

    // A row of type 4, cast from a bare number, makes Initialize throw instead of passing over the
    // row.
    balancing->DrivonAttributesConfig.ScoresToStatsList.push_back({static_cast<Type>(4), {1}});
    EXPECT_THROW(view->Initialize(racer), std::out_of_range);
}

}  // namespace
}  // namespace tandor::test
