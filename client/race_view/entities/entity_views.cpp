/*
 * Registers builders by the pattern of an entity's name, each of which dresses a view object. A
 * builder loads models, adds particles and tweens, and adds the component that places or moves the
 * view. The projectile and trap builders first pick a row of a table by card id, and the
 * projectile builder also asks the predicted frame how the entity flies. The components' fields
 * are filled in as they are added, because they are read when the entity is instantiated or later.
 */
#include "client/race_view/entities/entity_views.h"

#include <algorithm>

#include "client/kit/theme.h"
#include "client/race/running/sim_runner.h"
#include "client/race_view/entities/placed_views.h"
#include "client/race_view/entities/projectile_views.h"
#include "client/race_view/track/race_path.h"
#include "platform/engine/animation/particles/particles.h"
#include "platform/engine/animation/tweens.h"
#include "platform/engine/render/model/model.h"
#include "simulation/rules/track/obstacles.h"

namespace tandor {
namespace {

constexpr Color FLAME = Color::Hex(0xFF7A1F);
constexpr Color SLUDGE = Color::Hex(0xB5651D);

/// A projectile flies at the height of a racer's chest.
constexpr float FLIGHT_HEIGHT = 3;

/// A card's projectile, whose model is race/objects/projectiles/ID.model.
struct ProjectileLook {
    std::string_view id;
    Color trail;
    /// Degrees a second.
    Vec3 spin{0};
    /// A homing projectile that comes down from above, instead of swerving in.
    bool arcs = false;
};

constexpr ProjectileLook PROJECTILES[] = {
    {"rocket-can", FLAME, {0, 0, 360}},      {"chrono-blast", theme::Violet, {0, 0, -540}},
    {"star-shot", theme::Pink, {0, 0, 900}}, {"mega-bug", Color::Hex(0xB6FF3D)},
    {"homer", theme::Red, {0, 0, 360}},      {"shock-rocket", theme::Cyan, {0, 0, 720}},
    {"digidrake", FLAME, Vec3(0), true},
};

/// One lane of a card's trap, whose model is race/objects/traps/ID.model.
struct TrapLook {
    std::string_view id;
    std::string_view sound;
    bool burns = false;
};

constexpr TrapLook TRAPS[] = {
    {"multi-trap", "SFX_Trap_Drop"}, {"dead-weight", "SFX_Impact_Heavy"},
    {"firewall", "SFX_Burn", true},  {"interception-flame-trap", "SFX_Burn", true},
    {"pixel-wall", "SFX_Glitch"},    {"poop-obstacle", "SFX_Trap_Drop"},
    {"time-trap", "SFX_Slow"},
};

template <class Look, std::size_t COUNT>
const Look& LookOf(const Look (&looks)[COUNT], std::string_view cardId) {
    const Look* look = std::ranges::find(looks, cardId, &Look::id);
    // An unknown id gets the first row, so whatever stands first in a table is also its fallback,
    // and a table must not be empty. An unknown projectile looks like "rocket-can", and an unknown
    // trap like "multi-trap".
    return look == std::end(looks) ? looks[0] : *look;
}

Ref<Object> AddModel(Object& parent, const std::string& name, Vec3 position = Vec3(0)) {
    const auto model = parent.AddChild(name);
    model->transform.localPosition = position;
    gfx::BuildModel(*model, gfx::LoadModel("race/objects/" + name + ".model"));
    return model;
}

void Spin(Object& object, Vec3 degreesPerSecond) {
    // One pass lasts two seconds, so 180 degrees a second makes 360 in a pass, and -540 makes
    // three whole turns backwards. Every rate used here gives whole turns, and the linear ease
    // keeps the pace even, so the loop shows no jump. A rate of 100 would end a pass at 200
    // degrees.
    tween::Turn(object, degreesPerSecond * 2.f, 2).SetEase(Ease::Linear).Loop();
}

void PopUp(Object& object) {
    // Starts at a twentieth of full size, swings a little past it and settles there, all within a
    // quarter of a second.
    object.transform.localScale = Vec3(0.05f);
    tween::Scale(object, 1, 0.25f).SetEase(Ease::OutBack);
}

Ref<Object> AddProjectileBody(Object& view, const ProjectileLook& look) {
    const auto body = view.AddChild("Body");
    // The model hangs below the body, so its spin and its height stay its own while a view turns
    // or moves the body as a whole. The trail is fixed to the model and so starts at flight
    // height.
    const auto model = AddModel(*body, "projectiles/" + std::string(look.id), UP * FLIGHT_HEIGHT);
    if (look.spin != Vec3(0)) Spin(*model, look.spin);
    AddParticles(model, {.rate = 190,
                         .lifetime = {0.15f, 0.3f},
                         .area = Vec3(0.6f),
                         .speed = {0, 3},
                         .leavesTrail = true,
                         .size = {1.6f, 2.4f},
                         .color = look.trail,
                         .sizeOverLife = {{0, 1}, {1, 0.2f}}});
    return body;
}

/// The missile rides on one unseen particle, which swings out and is then drawn back in.
void AddSwerve(Object& view, Ref<Object> body) {
    const auto guide = AddParticles(
        view, {.burst = 1, .direction = UP, .cone = 65, .speed = 20, .drag = 3, .size = 0, .color = CLEAR});
    // The rider copies the particle's position into its own local position, which fits because
    // both have the view as parent. ProjectileHoming finds this controller among the view's
    // children at launch, and hands it the flight time.
    guide->GetObject().Add<ParticleTrajectoryController>()->rider = body;
}

void BuildProjectile(Object& view, const std::string& cardId) {
    const ProjectileLook& look = LookOf(PROJECTILES, cardId);
    const Ref<Object> body = AddProjectileBody(view, look);

    // The entity's own data decides how it flies, and the look only chooses between the two homing
    // views. It is read from the predicted frame, so the view must already be linked to its entity
    // here.
    const sim::SimFrame& frame = SimRunner::DefaultGame()->Predicted();
    const sim::EntityHandle entity = view.Get<EntityView>()->EntityRef();
    if (frame.Find<sim::Projectile>(entity)) {
        view.Add<ProjectileDirectional>()->particleObject = body;
    } else if (frame.Find<sim::ChangingLaneProjectile>(entity)) {
        view.Add<ProjectileChangingLane>()->particleObject = body;
    } else if (look.arcs) {
        // What is neither a plain nor a lane-changing projectile is taken to be homing, and both
        // homing views fetch a HomingProjectile at launch. "digidrake" arcs, while "homer" takes
        // the last branch and swerves.
        view.Add<ProjectileParabolicHoming>()->particlesObject = body->Add<ProjectileParticleParabolicHoming>();
    } else {
        view.Add<ProjectileHoming>();
        AddSwerve(view, body);
    }
}

/// Every trap stands on the same red mark, which no obstacle has.
void BuildTrapLane(Object& lane, const TrapLook& look) {
    AddModel(lane, "traps/mark");
    PopUp(*AddModel(lane, "traps/" + std::string(look.id)));
    if (!look.burns) return;
    AddParticles(lane, {.rate = 30,
                        .lifetime = {0.45f, 0.8f},
                        .area = {6, 0.5f, 1},
                        .cone = 8,
                        .speed = {6, 11},
                        .size = {2.4f, 3.8f},
                        .color = Color::Hex(0xFF4A14),
                        .otherColor = Color::Hex(0xFFA02E),
                        .sizeOverLife = {{0, 1}, {1, 0.25f}}});
}

void BuildTrap(Object& view, const std::string& cardId) {
    const TrapLook& look = LookOf(TRAPS, cardId);
    // The view itself is the main lane. TrapView uses the template below for the other lanes
    // alone, so no lane is dressed twice.
    BuildTrapLane(view, look);

    const auto trap = view.Add<TrapView>();
    // The template is called after this function has returned. The reference stays valid because
    // it leads to a row of TRAPS, which lives as long as the program.
    trap->singleLaneTemplate = [&look](Object& lane) { BuildTrapLane(lane, look); };
    trap->clip = AudioClip::FromAsset("audio/effects/" + std::string(look.sound) + ".wav");
    trap->audioSource = view.Add<AudioSource>();
    trap->audioSource->positional = true;
}

/// The debris is thrown forwards, so that the racer who hit it sees it fly.
void BuildObstacleDestruction(Object& effect) {
    // This must not be shorter than the longest particle lifetime below, 1.1 seconds, or the last
    // of the debris would vanish in flight.
    effect.Add<ObstacleDestructionView>()->destructionDelay = 1.2f;
    AddParticles(effect, {.burst = 46,
                          .lifetime = {0.6f, 1.1f},
                          .area = {6, 3, 1},
                          .direction = glm::normalize(Vec3(0, 0.45f, 1)),
                          .cone = 28,
                          .speed = {35, 75},
                          .gravity = {0, -55, 0},
                          .shape = ParticleShape::Square,
                          .size = {0.4f, 1.1f},
                          .spin = {-500, 500},
                          .additive = false,
                          .color = SLUDGE,
                          .otherColor = FLAME});
}

void BuildObstacle(Object& view, const std::string& variant) {
    PopUp(*AddModel(view, "obstacle"));
    // The view stands in the first of the obstacle's lanes, so the second model is set one lane
    // width to its right. This counts on the first lane being the left one of the two.
    if (variant.ends_with(sim::TWO_LANE_OBSTACLE_SUFFIX))
        PopUp(*AddModel(view, "obstacle", RIGHT * RacePath::LANE_WIDTH));
    view.Add<ObstacleView>()->obstacleDestructionViewTemplate = BuildObstacleDestruction;
}

void BuildPip(Object& view, const std::string&) {
    AddModel(view, "pip");
    view.Add<PulsePipeView>()->yDisplacmentRatio = 2.4f;
}

void BuildScrap(Object& view, const std::string&) {
    // Only the model is raised and spun. The view's own pose stays free for TekScrapMetalView to
    // set.
    Spin(*AddModel(view, "scrap", UP * 2.f), UP * 180.f);
    view.Add<TekScrapMetalView>();
}

}  // namespace

void AddEntityViews(EntityViewUpdater& views) {
    // Sits on the updater's object and not on a pip, so that hiding a pip does not stop it. It
    // comes before the builders because each pip looks it up when it is placed.
    views.GetObject().Add<PulsePipViewManager>();
    views.AddView("*-projectile", BuildProjectile);
    views.AddView("Trap-*", BuildTrap);
    views.AddView("Obstacle-*", BuildObstacle);
    views.AddView("PulsePipeView", BuildPip);
    views.AddView("VFX_PRF_TEK_MetalPiece", BuildScrap);
}

bool HasEntityLook(const std::string& cardId) {
    // An unknown id makes LookOf return the first row, so the ids are compared again. "rocket-can"
    // matches its own row, while an id in neither table matches nothing and gives false.
    return LookOf(PROJECTILES, cardId).id == cardId || LookOf(TRAPS, cardId).id == cardId;
}

}  // namespace tandor
