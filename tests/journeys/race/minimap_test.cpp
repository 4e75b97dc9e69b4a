/*
 * Checks the minimap in a running race and the arithmetic that places a marker on a circle. The
 * race test moves both racers along the track and reads the result from the markers: drawing
 * order, first and second place signs, position and shaking. The helper's test needs no race and
 * compares plain numbers.
 */
#include "client/race_view/minimap/minimap.h"

#include "platform/engine/objects/scenes.h"
#include "tests/support/race_journey.h"

namespace tandor::test {
namespace {

TEST_F(RaceJourney, TheMinimapCarriesOneMarkerForEachRacerWithTheLeaderOnTop) {
    StartRace({.opponentDeck = {"star-shot"}});
    const auto minimap = Scenes::Find<Minimap>(Search::All);
    auto markers = minimap->GetObject().GetAllInChildren<MinimapAvatar>(Search::All);
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_TRUE(minimap->GetObject().Find("Background")) << "The track's own map lies under the markers.";
    // With exactly two markers, the rival's is whichever is not the player's own, in either order
    // of the list.
    const auto own = minimap->userAvatar, rival = markers[markers[0] == own ? 1 : 0];
    const auto layerOf = [](Ref<MinimapAvatar> marker) { return marker->GetObject().GetInParents<MinimapAnimator>(); };

    // Both orders are tried in one race, so the signs must also be taken back when the lead
    // changes. The player is ahead by 520 to 100, then behind by 500 to 600.
    for (const bool playerLeads : {true, false}) {
        Place(PLAYER, playerLeads ? 520 : 500, 0);
        Place(OPPONENT, playerLeads ? 100 : 600, 1);
        driver.Step(3);
        const auto leader = playerLeads ? own : rival, second = playerLeads ? rival : own;
        // A later sibling is drawn over an earlier one, so the higher index puts the leader on
        // top.
        EXPECT_GT(layerOf(leader)->GetObject().SiblingIndex(), layerOf(second)->GetObject().SiblingIndex());
        EXPECT_TRUE(leader->firstPlaceImage->IsActiveSelf());
        EXPECT_FALSE(second->firstPlaceImage->IsActiveSelf());
        EXPECT_FALSE(leader->secondPlaceText->GetObject().IsActiveSelf());
        EXPECT_TRUE(second->secondPlaceText->GetObject().IsActiveSelf());
        EXPECT_EQ(second->secondPlaceText->Text(), "2");
    }

    const Vec2 shown = ui::Box::Of(*own).Bounds().Center() - ui::Box::Of(*minimap).Bounds().Center();
    EXPECT_LT(glm::distance(shown, layerOf(own)->GetClipByIndex(0)->curve.At(0.51f)), 1);

    EXPECT_EQ(log.Count("[Minimap]::InitBotInMinimap()"), 0) << "only a spectator's markers say so";

    // The opponent is set 10 behind the player, who was last placed at 500, and its card makes
    // only the player's marker shake.
    Place(OPPONENT, 490, 0);
    PlayCard(OPPONENT, "star-shot");
    driver.WaitUntil([&] { return own->shakeObj->transform.localPosition != Vec3(0); }, "the marker to shake", 3);
    EXPECT_EQ(rival->shakeObj->transform.localPosition, Vec3(0));
}

TEST(MinimapHelper, RunsRoundACircleClockwiseFromTheTop) {
    // The angle falls by 360 degrees a lap from 90 at the top: a quarter lap gives 90 - 90 = 0, a
    // full one 90 - 360 = -270, with no wrapping.
    for (const auto& [lap, degrees] : {std::pair{0.f, 90.f}, {0.25f, 0.f}, {0.5f, -90.f}, {1.f, -270.f}})
        EXPECT_FLOAT_EQ(MinimapHelper::GetBotAngle(lap), degrees) << lap;
    for (const auto& [lap, point] :
         {std::pair{0.f, Vec3{10, 24, 0}}, {0.25f, Vec3{14, 20, 0}}, {0.5f, Vec3{10, 16, 0}}}) {
        // The centre is (10, 20) and the radius 4, so 90 degrees lands on (10, 24). The centre's
        // depth of 5 is dropped: the expected points have 0.
        const Vec3 placed = MinimapHelper::GetPosition({10, 20, 5}, 4, MinimapHelper::GetBotAngle(lap));
        EXPECT_LT(glm::distance(placed, point), 1e-4f) << lap;
    }
}

}  // namespace
}  // namespace tandor::test
