/*
 * Checks where the debug markers for area cards stand in a running race. The fixture starts a
 * race, keeps the latest position event of the local racer and switches the markers on; the tests
 * then work out the expected places from that event, the track's path and the card's effect
 * values. Time must be run forward before any check, as both the event and the markers follow the
 * simulation.
 */
#include "client/devtools/debug_menu/debug_menu.h"
#include "client/kit/fields.h"
#include "client/race/race_dispatcher.h"
#include "client/race_view/debug/bot_aoe_debug_helper.h"
#include "client/race_view/track/race_path.h"
#include "platform/engine/objects/scenes.h"
#include "simulation/model/events.h"
#include "tests/support/race_journey.h"

namespace tandor::test {
namespace {

using sim::Fixed;
using Pair = BotAOEDebugHelper::AOEDebugHelper;

/// The markers in front of the local racer, switched on through the debug menu.
class AOEMarkers : public RaceJourney {
protected:
    AOEMarkers() {
        StartRace({.track = TEST_TRACK});
        // Events of the other racers are dropped. Until the first one for the local racer arrives,
        // last is empty, and the helpers that read it must not be called.
        RaceDispatcher().On<sim::EventBotPositionChanged>().Subscribe(
            listener, [this](const sim::EventBotPositionChanged& event) {
                if (event.bot.PlayerId == PLAYER) last = event;
            });
        ServiceLocator::Get<DebugMenu>()->EnableAOEVisuals();
    }

    static BotAOEDebugHelper& Markers() { return *Scenes::Find<BotAOEDebugHelper>(); }
    // Pair 0 stands to the left, 1 in the middle and 2 to the right.
    static const Pair& Lane(int pair) { return Markers().aoeDebugHelpers[pair]; }

    /// Where a marker belongs, `along` track units from the start of the lap and `lanes` lane widths to the right.
    Vec3 Expected(Fixed along, int lanes) const {
        const RacePath& path = *ServiceLocator::Get<RacePath>();
        const BezierPath& line = path.TrackPaths().front();
        const Vec3 right = Markers().GetTransform().Right();
        // The position is turned into a share of the lap and then into a length on the line: a
        // quarter of a lap lies at a quarter of its length.
        const Fixed lap = last->Transform.Position.MaxValue;
        return line.PointAt(line.Length() * (along / lap).AsFloat()) + UP +
               right * (path.DistanceBetweenLanes() * lanes);
    }

    int LaneDirection() const {
        return ServiceLocator::Get<RacePath>()->LaneDirection()[last->Transform.Lane.CurrentValue.AsInt()];
    }

    // Markers start ahead of the racer by its total speed, so they move away as it gets faster.
    Fixed Ahead() const { return last->Transform.Position.CurrentValue + last->bot.Velocity.GetTotalSpeed(); }

    static void ExpectAt(const Ref<Object>& marker, Vec3 expected, const char* which) {
        EXPECT_LT(glm::distance(marker->transform.Position(), expected), 0.01f) << which;
    }

    // The name must be in the list. For an unknown one the search ends past the last option, and
    // that index would be set.
    void Choose(const std::string& name) {
        kit::DropdownList& list = *ServiceLocator::Get<DebugMenu>()->AOEVisualsDropdown;
        const auto& options = list.Options();
        list.SetValue(static_cast<int>(std::ranges::find(options, name) - options.begin()));
    }

    std::optional<sim::EventBotPositionChanged> last;
};

TEST_F(AOEMarkers, TheCardListHoldsTheRayCardsAndARayMovesOnlyTheMiddlePair) {
    std::vector<std::string> rays;
    for (const sim::CardData& card : Frame().Cards().CardDatas) {
        if (card.BehaviourType == sim::EBehaviourType::AoERay) rays.push_back(card.DisplayName);
    }
    // The order counts too: the options follow the card database.
    EXPECT_EQ(ServiceLocator::Get<DebugMenu>()->AOEVisualsDropdown->Options(), rays);
    EXPECT_GE(rays.size(), 2u);

    FastForward(0.5);
    ASSERT_TRUE(last);
    // No card has been chosen in this test, so the reach of disruptor shows which card is in force
    // at the start.
    const Fixed reach =
        Frame().Cards().GetCardData("disruptor")->GetEffectData(sim::EEffectTypeBehavior::AOERayEffect)->Value * 20;
    ExpectAt(Lane(1).back, Expected(Ahead(), LaneDirection()), "back");
    ExpectAt(Lane(1).front, Expected(Ahead() + reach, LaneDirection()), "front");
    EXPECT_TRUE(Lane(1).back->IsActiveSelf());
    for (const int side : {0, 2}) {
        EXPECT_FALSE(Lane(side).back->IsActiveSelf());
        EXPECT_FALSE(Lane(side).front->IsActiveSelf());
    }
}

TEST_F(AOEMarkers, AConeFansOutOneLaneToEachSideEvenFromAnOuterLane) {
    Choose("Voxel Wave");
    EXPECT_EQ(Markers().cardId, "voxel-wave");
    // Lane 2 is an outer one, so the right-hand pair has to stand beyond the track instead of
    // being dropped or moved inwards.
    SteerTo(PLAYER, 2);
    FastForward(0.5);
    ASSERT_TRUE(last);
    const Fixed middle =
        Frame().Cards().GetCardData("voxel-wave")->GetEffectData(sim::EEffectTypeBehavior::AOEConeEffect)->Value * 20;
    const Fixed start = Ahead() + Fixed::FromRaw(6553) * middle;
    // With a middle of 100, the cone starts about 10 ahead, the side pairs begin 75 after that and
    // reach 25 further. Their fronts are then level with the middle front, at start + 100.
    const Fixed fan = start + Fixed::FromRaw(Fixed::RAW_ONE * 3 / 4) * middle;
    const int lane = LaneDirection();
    EXPECT_EQ(lane, 1);
    const std::tuple<Ref<Object>, Vec3, const char*> markers[] = {
        {Lane(1).back, Expected(start, lane), "middle back"},
        {Lane(1).front, Expected(start + middle, lane), "middle front"},
        {Lane(0).back, Expected(fan, lane - 1), "left back"},
        {Lane(0).front, Expected(fan + middle / 4, lane - 1), "left front"},
        {Lane(2).back, Expected(fan, lane + 1), "right back, off the track"},
        {Lane(2).front, Expected(fan + middle / 4, lane + 1), "right front, off the track"}};
    for (const auto& [marker, expected, which] : markers) {
        ExpectAt(marker, expected, which);
        EXPECT_TRUE(marker->IsActiveSelf()) << which;
    }

    // Switched off, they stay hidden however the racer moves.
    ServiceLocator::Get<DebugMenu>()->EnableAOEVisuals();
    // The racer moves on here, which would bring the markers back if a position event still
    // switched them on.
    FastForward(0.5);
    for (const auto& [marker, expected, which] : markers) EXPECT_FALSE(marker->IsActiveSelf()) << which;
}

TEST_F(AOEMarkers, AnUnknownCardFreezesThemAndSwitchingOffHidesThem) {
    FastForward(0.5);
    // Called directly, because the dropdown cannot offer a name that no card has.
    Markers().CardChanged("No Such Card");
    const Vec3 frozen = Lane(1).back->transform.Position();
    FastForward(1);
    // Exact equality is meant: after a full second of racing the marker has not been moved at all.
    EXPECT_EQ(Lane(1).back->transform.Position(), frozen);

    // The same call that switched the markers on in the fixture now switches them off.
    ServiceLocator::Get<DebugMenu>()->EnableAOEVisuals();
    EXPECT_FALSE(ServiceLocator::Get<DebugMenu>()->AOEVisualsOn());
    EXPECT_FALSE(Lane(1).back->IsActiveSelf());
    EXPECT_FALSE(Lane(1).front->IsActiveSelf());
}

}  // namespace
}  // namespace tandor::test
