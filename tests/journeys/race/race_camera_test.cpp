/*
 * Checks what the camera and its speed effects do as a race goes on: which lane the view follows,
 * how wide it opens with speed, how it trembles, and how the speed lines fade. Most tests place or
 * steer racers, let a few frames or seconds pass and read the camera, lens or material that the
 * controllers change. Checks after a few frames catch a change half way, and checks after a longer
 * wait catch where it settles. The field of view test builds its own rig, so that it can set the
 * speeds itself.
 */
#include "client/race_view/camera/camera_controller.h"
#include "client/race_view/camera/camera_shake_controller.h"
#include "client/race_view/camera/field_of_view_controller.h"
#include "client/race_view/camera/speed_lines_controller.h"
#include "client/race_view/scene_effects/base_speed_lines_controller.h"
#include "client/race_view/track/race_path.h"
#include "platform/engine/objects/scenes.h"
#include "tests/support/race_journey.h"

namespace tandor::test {
namespace {

class RaceCamera : public RaceJourney {
protected:
    // Looks the controller up on each call, so it has to be called once the race scene is loaded.
    static Ref<CameraController> Rig() { return Scenes::Find<CameraController>(); }

    /// How far the point that the camera frames lies from the race line along `axis`, in world units.
    static float Offset(Vec3 axis) {
        const BezierPath& line = ServiceLocator::Get<RacePath>()->RaceLine();
        const Vec3 followed = Rig()->virtualCamera->follow->transform.Position();
        const Pose nearest = line.PoseAt(line.ClosestDistance(followed));
        // The axis is turned with the line at its nearest point, so sideways means across the
        // track even in a bend, and a positive result lies on the axis's side.
        return glm::dot(followed - nearest.position, nearest.rotation * axis);
    }
    // Negative is left of the race line. The tests below find lane 0 at about -7 and lane 1 at
    // about 0.
    static float Sideways() { return Offset(RIGHT); }
};

TEST_F(RaceCamera, StartsInTheMiddleAndGlidesIntoEachLaneOfTheRacer) {
    EnterRace();
    SkipIntro();
    driver.Step();
    const float start = Sideways();
    EXPECT_LT(std::abs(start), 1) << "The countdown is seen from the middle of the track.";
    WaitForState(sim::EGameplayState::Match);
    driver.Step(5);
    // Five frames in, the camera must be between the two limits: more than 0.5 away from its
    // start, yet short of -6, with the lane at -7.
    EXPECT_LT(Sideways(), start - 0.5) << "Once the racer moves, the camera makes for its lane,";
    EXPECT_GT(Sideways(), -6) << "but does not jump there.";
    driver.Wait(3);
    EXPECT_NEAR(Sideways(), -7, 0.3);
    EXPECT_NEAR(Offset(UP), -0.2, 0.05) << "the point framed keeps just below the racer's line";

    Place(OPPONENT, 500, 2);
    SteerTo(PLAYER, 1);
    driver.Step(5);
    // The same glide seen from the other lane: shortly after the steering the camera has covered
    // only a small part of the way from -7 to 0.
    EXPECT_NEAR(Sideways(), -5.5, 1);
    driver.Wait(2);
    EXPECT_NEAR(Sideways(), 0, 0.3);
}

TEST_F(RaceCamera, TheViewFollowsTheSpeedWithinItsBounds) {
    EnterRace();
    const auto rig = Object::Create("Rig", [](Object& object) {
                         const auto controller = object.Add<CameraController>();
                         controller->fieldOfViewController = object.Add<FieldOfViewController>();
                         // Both controllers share one camera, so the angle read through the rig is
                         // the one that the field of view controller changes.
                         controller->virtualCamera = controller->fieldOfViewController->virtualCamera =
                             object.Add<gfx::FollowCamera>();
                         controller->fieldOfViewController->defaultBotSpeed = 1.5f;
                     })->Get<CameraController>();
    driver.Step();

    // One rig takes the speeds in turn, each from the view that the last one reached. The angles
    // stay between 90 and 160, with 120 at the default speed of 1.5. They do not simply rise with
    // speed: 0 keeps the 100 of the 1.4 before it, while 0.5 gives 90.
    for (const auto& [speed, degrees] : {std::pair{1.5, 120}, {1.6, 140}, {2, 160}, {1.4, 100}, {0, 100}, {0.5, 90}}) {
        rig->SetFieldOfView(speed);
        FastForward(4.5);
        EXPECT_NEAR(rig->virtualCamera->fieldOfView, degrees, 0.2) << "at speed " << speed;
    }
}

TEST_F(RaceCamera, AShakeEasesTheTremblingFromWhereItIs) {
    StartRace();
    CameraShakeController& shake = *Rig()->cameraShakeController;
    const gfx::FollowCamera& lens = *Rig()->virtualCamera;
    EXPECT_FALSE(lens.noise) << "The camera is steady until the scene shakes it.";
    shake.StartCameraShake();
    ASSERT_TRUE(lens.noise);
    EXPECT_EQ(lens.noise->frequency, shake.noiseSettings.frequency);

    shake.IncreaseCameraShake();
    FastForward(0.5);
    // Read while the increase is still under way. The decrease has to start from this value;
    // starting from the full speed amplitude would make the picture jump.
    const float reached = lens.amplitudeGain;
    EXPECT_GT(reached, 5);
    shake.DecreaseCameraShake();
    driver.Step();
    EXPECT_NEAR(lens.amplitudeGain, reached, 0.5) << "It calms down from the trembling that it had reached.";
    // The last step of an easing falls within its time, a frame short of the end.
    FastForward(1.2);
    EXPECT_NEAR(lens.amplitudeGain, shake.normalAmplitudeValue, 0.3);
    shake.IncreaseCameraShake();
    FastForward(1.2);
    EXPECT_NEAR(lens.amplitudeGain, shake.speedAmplitudeValue, 0.3);

    shake.StopCameraShake();
    EXPECT_FALSE(lens.noise);
}

TEST_F(RaceCamera, SpeedLinesShowTheSpeedAndSurviveEffectsThatAKnockOutCutShort) {
    StartRace();
    const auto lines = ServiceLocator::Get<SpeedLinesController>();
    const gfx::Material material = lines->meshRenderer->SharedMaterial();
    EXPECT_EQ(material.GetFloat(SpeedLinesController::POWER), 0);
    const BaseSpeedLinesController& dust = *Scenes::Find<BaseSpeedLinesController>();
    Place(PLAYER, 20, 0);
    // At the highest base speed the lines reach a power of 0.4, up from 0 at the start of the
    // race.
    Racer(PLAYER).Velocity.BaseSpeed = Racer(PLAYER).Velocity.MaxBaseSpeed;
    driver.Step(3);
    EXPECT_NEAR(material.GetFloat(SpeedLinesController::POWER), 0.4, 0.01);
    EXPECT_GT(dust.targetParticleSystem->style.speed.low, 0) << "The dust streams past as fast as the racer goes.";

    lines->AddAntiLinesEffect();
    lines->AddAntiLinesEffect();
    // The effects are counted, and the lines stay hidden while at least one is left. After the
    // reset, one add and one remove must show them again; had the two earlier effects survived,
    // the alpha would still be 0.
    lines->ResetAntiLinesEffect();
    EXPECT_EQ(material.GetFloat("_Alpha"), 1);
    lines->AddAntiLinesEffect();
    lines->RemoveAntiLinesEffect();
    EXPECT_EQ(material.GetFloat("_Alpha"), 1) << "The reset forgot both effects.";
    // A remove too many, as when an effect ends after a reset, must not take the count below 0.
    // From 0 the next two adds and one remove leave 1, so the lines are hidden. From -1 they would
    // leave 0 and the lines would show too early.
    lines->RemoveAntiLinesEffect();
    lines->AddAntiLinesEffect();
    lines->AddAntiLinesEffect();
    lines->RemoveAntiLinesEffect();
    EXPECT_EQ(material.GetFloat("_Alpha"), 0);
    lines->RemoveAntiLinesEffect();
    EXPECT_EQ(material.GetFloat("_Alpha"), 1);

    FinishRace(PLAYER);
    driver.Step();
    // The controller leaves the locator when the race ends, so code that runs later has to ask
    // whether it is there before getting it.
    EXPECT_FALSE(ServiceLocator::ContainsInstanceOf<SpeedLinesController>());
}

}  // namespace
}  // namespace tandor::test
