/*
 * Checks the tracks in a running race, the effect of a fog zone, and the parser of track
 * descriptions. The parameterised tests enter a race on each track and hold the scene against the
 * simulation's pads and the geometry of the description, which is loaded afresh. Two of the tracks
 * also get a screenshot of each stage of a race. The parser's tests work on short texts and start
 * no client.
 */
#include "client/race_view/scene_effects/fog_trigger.h"
#include "client/race_view/track/race_path.h"
#include "client/race_view/track/speed_boost_pad.h"
#include "client/race_view/track/track_description.h"
#include "platform/engine/objects/scenes.h"
#include "platform/engine/render/model/model_description.h"
#include "platform/engine/render/scene/camera.h"
#include "platform/engine/render/scene/fog.h"
#include "tests/support/race_journey.h"

namespace tandor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Tracks : public RaceJourney, public testing::WithParamInterface<ShippedTrack> {};

// The folder ends up in the test's name, so it has to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, Tracks, testing::ValuesIn(SHIPPED_TRACKS),
                         [](const auto& track) { return std::string(track.param.folder); });

// Pads are compared as text, in order, with the bonus rounded to three decimals: 0.25 reads 0.250.
// A mismatch then prints readable rows.
std::vector<std::string> Rows(const std::vector<sim::SpeedModifierPad>& pads, sim::AssetId map) {
    std::vector<std::string> rows;
    for (const sim::SpeedModifierPad& pad : pads) {
        if (pad.mapId != map) continue;
        rows.push_back(Format("{0}: lane {1}, {2} to {3}, bonus {4:F3}", pad.Id, int{pad.lane}, pad.startPoint.AsInt(),
                              pad.endPoint.AsInt(), pad.effectValue.AsFloat()));
    }
    return rows;
}

TEST_P(Tracks, ThePadsThatAreSeenAreThePadsThatAct) {
    EnterRace({.track = GetParam()});

    const sim::AssetId map = GetParam().Map().Id;
    // Checked first, since two empty lists would be equal as well.
    EXPECT_THAT(Rows(ShippedBoostPads().SpeedModifierPads, map), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(Rows(BakeSpeedBoostPads(), map), Rows(ShippedBoostPads().SpeedModifierPads, map));
}

TEST_P(Tracks, NothingStandsOnTheRoadAndTheLanesRunFromLeftToRight) {
    EnterRace({.track = GetParam()});
    const auto path = ServiceLocator::Get<RacePath>();
    EXPECT_THAT(path->LaneDirection(), ElementsAre(-1, 0, 1));
    EXPECT_EQ(path->DirectionOf(-5), -1);
    EXPECT_EQ(path->DirectionOf(200), 1);

    const TrackDescription track = TrackDescription::Load(GetParam());
    for (const Pose& road : track.path.Poses(0, track.path.Length(), 10)) {
        for (const int side : {-14, 14}) ASSERT_GT((road * Vec3(side, 0, 0)).y, track.ground.height);
        for (const TrackDescription::Tower& tower : track.towers) {
            // The distance to the tower's box along each axis, negative inside it. A road 50 away
            // in x and 5 in z from a tower 40 wide has gaps of 30 and -15; the larger counts, as
            // being clear along one axis is enough. Height is left out.
            const Vec3 gap = glm::abs(road.position - tower.pose.position) - tower.size / 2.f;
            ASSERT_GT(std::max(gap.x, gap.z), 20);
        }
    }
}

// A fixture of its own, so that the suite below runs on two tracks without running the tests of
// Tracks again.
class RaceTracks : public Tracks {};

INSTANTIATE_TEST_SUITE_P(Shipped, RaceTracks, testing::Values(CITY_TRACK, TEMPLE_TRACK));

TEST_P(RaceTracks, ACameraShowsEveryStageOfARace) {
    const auto show = [&](const char* stage) {
        EXPECT_TRUE(gfx::Camera::Main()) << stage;
        driver.Screenshot(Format("{0}-{1}", GetParam().scene, stage));
    };
    EnterRace({.track = GetParam(), .playerDeck = {"shock-rocket"}, .opponentDeck = {"multi-trap"}});
    FastForward(2);
    show("Intro");

    WaitForState(sim::EGameplayState::Countdown);
    FastForward(2.3);
    show("Countdown");

    WaitForState(sim::EGameplayState::Match);
    FastForward(2.5);
    Place(PLAYER, 115, 1);
    Place(OPPONENT, 142, 2);
    PlayCard(OPPONENT, "multi-trap");
    PlayCard(PLAYER, "shock-rocket");
    FastForward(0.5);
    show("Fight");
}

TEST_F(RaceJourney, AFogZoneRecoloursTheFogAndTheLinesForThePlayersCameraOnly) {
    StartRace();
    const auto zone = Scenes::Find<FogTrigger>();
    const auto gapTo = [](Color wanted, Color now) { return std::abs(wanted.r - now.r) + std::abs(wanted.g - now.g); };
    const auto fogGap = [&] { return gapTo(zone->fogColor, gfx::Fog::Running().back()->Current().GetColor("_Color")); };
    const auto linesGap = [&] {
        return gapTo(zone->trackColor, zone->trackRenderer->SharedMaterial().GetColor(FogTrigger::LINES_COLOR));
    };

    // A collider that is not the player's stands in the zone first. The gaps that remain also show
    // that the colours differ to begin with, without which the match at the end would prove
    // nothing.
    const auto stranger = Object::Create("Stranger");
    stranger->Add<Collider>();
    stranger->transform.SetPosition(zone->GetTransform().Position());
    FastForward(3);
    EXPECT_GT(fogGap(), 0.1f);
    EXPECT_GT(linesGap(), 0.1f);

    Place(PLAYER, 250, 0);
    FastForward(5);
    EXPECT_LT(fogGap(), 0.03f);
    EXPECT_LT(linesGap(), 0.03f);
}

TEST(TrackDescription, AMistakeIsReportedWithItsLine) {
    const std::string path = "anchor 0 0 0\nanchor 100 0 0\nanchor 0 0 100\n";
    for (const auto& [text, problem] : std::initializer_list<std::pair<std::string, const char*>>{
             {"anchor 0 0 0", "two anchors"},
             {path + "bridge 3", "Line 4: 'bridge' is not a command"},
             {path + "pad lane 3 from 1 to 2 bonus 1", "Line 4: the lanes are"},
             {path + "pad lane 1 from 990 to 1010 bonus 1", "Line 4: a pad runs forwards"},
             {path + "row City/Arch from 0 to 10 every 0", "Line 4: this makes an unusable number"},
             {path + "fog #12 from 1 to 2", "Line 4: '#12' is not a colour"},
         }) {
        EXPECT_THAT([&] { TrackDescription::Parse(text); },
                    testing::ThrowsMessage<gfx::ModelError>(HasSubstr(problem)));
    }
}

TEST(TrackDescription, ARowStandsAPropAtEachStepAndAMirrorOneAcrossTheRoad) {
    const TrackDescription track = TrackDescription::Parse(
        "anchor 0 0 0\nanchor 100 0 0\nanchor 0 0 100\nrow City/Arch from 0 to 10 every 5 offset 20 0 0 mirror\n");
    // The steps are 0, 5 and 10, both ends included, with two props each, so 6 in all. The loop
    // reads them in pairs that stand 2 * 20 = 40 apart.
    ASSERT_EQ(track.props.size(), 6u);
    for (std::size_t prop = 0; prop < track.props.size(); prop += 2) {
        const Vec3 left = track.props[prop].pose.position, right = track.props[prop + 1].pose.position;
        EXPECT_NEAR(glm::distance(left, right), 40, 0.01) << prop;
        const Vec3 middle = (left + right) / 2.f;
        EXPECT_NEAR(glm::distance(middle, track.path.PointAt(track.path.ClosestDistance(middle))), 0, 0.01) << prop;
    }
}

}  // namespace
}  // namespace tandor::test
