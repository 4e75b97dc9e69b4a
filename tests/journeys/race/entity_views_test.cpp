/*
 * Races a full client and checks that the objects drawn on the track agree with the simulation's
 * frame: projectiles, traps, pulse pips and obstacles. The fixture's helpers turn a world
 * transform back into track units and a lane, and lead from a view to its simulation entity, so
 * the tests compare both sides in the simulation's own terms. A test places the racers, plays a
 * card or drives on, waits for a view to appear, compares it and then follows it until it hides or
 * is destroyed.
 */
#include "client/race_view/entities/entity_views.h"

#include "client/race_view/entities/placed_views.h"
#include "client/race_view/entities/projectile_views.h"
#include "platform/engine/objects/scenes.h"
#include "simulation/model/records/track_objects.h"
#include "tests/support/race_journey.h"

namespace tandor::test {
namespace {

class EntityViews : public RaceJourney {
protected:
    /// Where an object is, as (track units, lane).
    static Vec2 OnTrack(const Transform& transform) {
        // The closest point on the race line gives the share of the lap, and the sideways offset
        // from that point is counted in lane widths. The race line is lane 1, so an object one
        // lane width to its right reads as lane 2 and one to its left as lane 0.
        const BezierPath& line = ServiceLocator::Get<RacePath>()->RaceLine();
        const float distance = line.ClosestDistance(transform.Position());
        const Pose road = line.PoseAt(distance);
        return {distance / line.Length() * RacePath::LAP_UNITS,
                1 + glm::dot(transform.Position() - road.position, road.rotation * RIGHT) / RacePath::LANE_WIDTH};
    }

    /// 1 when the object looks down the road.
    static float Heading(const Transform& transform) {
        const BezierPath& line = ServiceLocator::Get<RacePath>()->RaceLine();
        return glm::dot(transform.Forward(),
                        line.PoseAt(line.ClosestDistance(transform.Position())).rotation * FORWARD);
    }

    /// In track units, where the road turns most within `reach` of it.
    static float Bend(float reach) {
        const BezierPath& line = ServiceLocator::Get<RacePath>()->RaceLine();
        // The dot product of two unit directions falls as the angle between them grows, so the
        // smallest value marks the sharpest turn.
        const auto turn = [&](float from) {
            return glm::dot(line.PoseAt(from).rotation * FORWARD, line.PoseAt(from + reach).rotation * FORWARD);
        };
        float bend = 0;
        // Samples every 5 units of the line and stops where `reach` would run past its end, so a
        // bend across the end of the line is not considered. `from` and `reach` are in the line's
        // own length units; only the result is in track units.
        for (float from = 0; from + reach < line.Length(); from += 5) {
            if (turn(from) < turn(bend)) bend = from;
        }
        return bend / line.Length() * RacePath::LAP_UNITS;
    }

    // `slack` is in track units, while the lane may be off by a tenth of a lane width.
    static void ExpectAt(const Transform& transform, sim::Fixed position, int lane, float slack = 0.6f) {
        EXPECT_NEAR(OnTrack(transform).x, position.AsFloat(), slack);
        EXPECT_NEAR(OnTrack(transform).y, lane, 0.1);
    }

    static sim::EntityHandle EntityOf(const Component& view) { return view.GetObject().Get<EntityView>()->EntityRef(); }
};

TEST_F(EntityViews, EveryProjectileAndTrapOfTheCardSetHasALookOfItsOwn) {
    StartRace();
    using enum sim::EBehaviourType;
    for (const sim::CardData& card : Frame().Cards().CardDatas) {
        // A card needs a look exactly when its behaviour is one of these five, so a look
        // registered for another kind of card fails as well as a missing one.
        const bool hasEntity = std::ranges::count(
            std::array{Directional, Homing, ChangingLaneProjectile, Deploy, DeployAhead}, card.BehaviourType);
        EXPECT_EQ(HasEntityLook(card.Id), hasEntity) << card.Id;
    }
}

class Projectiles : public EntityViews, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(OfEachKind, Projectiles, testing::Values("rocket-can", "mega-bug", "homer", "digidrake"));

TEST_P(Projectiles, FlyWhereTheSimulationHasThemAndLeaveNothingBehind) {
    StartRace({.playerDeck = {GetParam()}});
    // Through a bend, so that a view that kept its first heading would be seen to.
    const float bend = Bend(60);
    Place(PLAYER, sim::Fixed::FromFloat(bend), 2);
    // The opponent waits in the same lane further on, so the projectile still has road to fly when
    // it is compared.
    Place(OPPONENT, sim::Fixed::FromFloat(bend + 130), 2);
    PlayCard(PLAYER, GetParam());
    driver.WaitUntil([] { return static_cast<bool>(Scenes::Find<AProjectile>()); }, "the projectile", 2);
    driver.Wait(0.8);

    const auto view = Scenes::Find<AProjectile>();
    ExpectAt(view->GetTransform(), Frame().Get<sim::QTransform>(EntityOf(*view)).Position.CurrentValue, 2);
    EXPECT_GT(Heading(view->GetTransform()), 0.99f);

    const std::string model = std::string("projectiles/") + GetParam();
    EXPECT_NEAR(OnTrack(Scenes::Root().Find(model)->transform).x, OnTrack(view->GetTransform()).x, 3);
    // The reference turns false once the view is destroyed. The model is a separate object under
    // the root, so it gets one more step before it is looked up.
    FastForwardUntil([&] { return !view; }, "the projectile to end", 15);
    driver.Step();
    EXPECT_FALSE(Scenes::Root().Find(model));
}

TEST_F(EntityViews, ATrapShowsOnceInEachOfItsLanes) {
    StartRace({.playerDeck = {"multi-trap"}});
    Place(PLAYER, 300, 2);
    PlayCard(PLAYER, "multi-trap");
    driver.Wait(0.5);

    const auto view = Scenes::Find<TrapView>();
    const sim::Trap& trap = Frame().Get<sim::Trap>(EntityOf(*view));
    ExpectAt(view->GetTransform(), trap.Position, trap.MainLane);

    // The view itself stands in the main lane and its "Lane" children stand for the others, so a
    // lane drawn twice would show up as a duplicate here.
    std::vector<int> lanes{trap.MainLane};
    for (const auto& child : view->GetObject().Children()) {
        if (child->name == "Lane") lanes.push_back(std::lround(OnTrack(child->transform).y));
    }
    EXPECT_THAT(lanes, testing::UnorderedElementsAre(0, 1, 2));
}

TEST_F(EntityViews, APipHidesWhenItIsTakenAndComesBack) {
    StartRace();
    const sim::PulsePipData& pip = *Frame().All<sim::PulsePipData>().begin();
    const auto view = Scenes::Find<EntityViewUpdater>()->GetView(pip.PipEntityRef);
    ExpectAt(view->GetTransform(), pip.position, pip.lane);

    Place(OPPONENT, 500, 0);
    // Two track units short of the pip and in its lane, so the racer takes it by simply driving
    // on.
    Place(PLAYER, pip.position - 2, pip.lane);
    FastForwardUntil([&] { return !view->GetObject().IsActiveSelf(); }, "the pip to hide", 3);
    FastForwardUntil([&] { return view->GetObject().IsActiveSelf(); }, "the pip to return", 60);
}

TEST_F(EntityViews, AnObstacleThatIsHitLeavesDebrisForAMoment) {
    StartRace();
    FastForwardUntil([] { return static_cast<bool>(Scenes::Find<ObstacleView>()); }, "an obstacle");
    const auto view = Scenes::Find<ObstacleView>();
    // A copy, because the entity is gone after the crash while its position is still needed to
    // place the debris. The lane is resolved beforehand for the same reason.
    const sim::Obstacle obstacle = Frame().Get<sim::Obstacle>(EntityOf(*view));
    const int lane = Frame().Resolve(obstacle.Lanes)[0];
    ExpectAt(view->GetTransform(), obstacle.Position, lane);

    Place(PLAYER, obstacle.Position - 3, lane);
    FastForwardUntil([&] { return !view; }, "the crash", 3);
    ExpectAt(Scenes::Find<ObstacleDestructionView>()->GetTransform(), obstacle.Position, lane);
    FastForward(1.5);
    EXPECT_FALSE(Scenes::Find<ObstacleDestructionView>());
}

}  // namespace
}  // namespace tandor::test
