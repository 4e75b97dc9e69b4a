/*
 * Builds a neon race scene from code and moves two robots along its road. The constructor lays out
 * a path, hangs the sky, road, skyline, pickups, robots and camera under one root object, and
 * leaves the robots at the origin until DriveTo places them. Road, pickups and robots get their
 * places from the same path, through PoseAt, Poses or InLane. Static shapes are gathered in
 * MeshBuilders, one per material, and become a few large meshes instead of many small objects.
 */
#include "tests/showcase/neon_circuit.h"

#include <random>

#include "platform/engine/render/mesh/mesh_builder.h"
#include "platform/engine/render/model/model.h"
#include "platform/engine/render/scene/backdrop.h"
#include "platform/engine/render/scene/fog.h"
#include "platform/engine/render/scene/follow_camera.h"
#include "platform/engine/render/scene/mesh_renderer.h"
#include "platform/engine/render/scene/outline.h"
#include "platform/engine/render/scene/post_volume.h"

namespace tandor::test {
namespace {

using namespace gfx;

constexpr Color CYAN = Color::Hex(0x2DE2F5), PINK = Color::Hex(0xFF3D9A), AMBER = Color::Hex(0xFFC53D),
                VIOLET = Color::Hex(0x9A6BFF);
// Lanes are numbered -1, 0 and 1, with centres at -8, 0 and 8. The road shader repeats these sizes
// as plain numbers: dashes at 4, halfway between lanes, and the rail light from 8 to the road's
// edge at 13. Change them together.
constexpr float LANE_WIDTH = 8;
constexpr float HALF_ROAD = 13;
constexpr float GROUND_HEIGHT = -8;
constexpr int ROAD_STRETCHES = 12;
constexpr int DISTRICTS = 12;
constexpr Vec3 CITY_CENTRE{230, GROUND_HEIGHT, 100};

/// Paints the lane dashes, and the rails' light on the road. u is across the road and v along it, in units.
const Shading& RoadShading() {
    // Each line is 0.26 units wide. Dividing by fwidth softens its edges over about a pixel, and
    // the min() fades a line thinner than a pixel instead of letting it flicker. Dashes repeat
    // every 12 units and are painted where the fraction is below 0.2 or above 0.8, so 4.8 units
    // are painted and 7.2 left bare. The rail light grows with the square of the distance: at u =
    // 10.5 it adds 0.05 of the colour, at 13 it adds 0.2.
    static const Shading SHADING{
        .properties = {{"_TrackLinesColor", Color::Hex(0x8F89C4)}, {"_Left", CYAN}, {"_Right", PINK}}, .fragment = R"(
            float pixelWidth = fwidth(uv.x);
            float line = clamp((0.13 - abs(abs(uv.x) - 4.0)) / pixelWidth + 0.5, 0.0, 1.0) * min(0.26 / pixelWidth, 1.0);
            float dash = clamp((abs(fract(uv.y / 12.0) - 0.5) - 0.3) * 12.0 / fwidth(uv.y) + 0.5, 0.0, 1.0);
            float edge = max(abs(uv.x) - 8.0, 0.0) / 5.0;
            result.rgb += (uv.x < 0.0 ? _Left : _Right).rgb * edge * edge * 0.2;
            result.rgb = mix(result.rgb, _TrackLinesColor.rgb, line * dash);)"};
    return SHADING;
}

// The offset is applied in each pose's own frame, so the points keep their distance from the
// road's middle through bends and slopes.
std::vector<Vec3> Along(const std::vector<Pose>& poses, Vec3 offset) {
    std::vector<Vec3> points;
    for (const Pose& pose : poses) points.push_back(pose * offset);
    return points;
}

void AddRails(MeshBuilder& solid, MeshBuilder& light, const std::vector<Pose>& poses) {
    for (const auto& [x, color] : {std::pair{-HALF_ROAD, CYAN}, std::pair{HALF_ROAD, PINK}}) {
        solid.paint = {Color::Hex(0x241C5C)};
        solid.Sweep(poses, {{x - 0.5f, -1.5f}, {x - 0.5f, 0.3f}, {x + 0.5f, 0.3f}, {x + 0.5f, -1.5f}});
        light.paint = {.color = color, .glow = 1};
        light.Beam(Along(poses, {x, 0.5f, 0}), 1.3f);
    }
}

void AddArch(MeshBuilder& solid, MeshBuilder& light, Pose pose) {
    // Both builders share the pose, so frame and light are given in the arch's own coordinates,
    // with the road at height 0.
    solid.pose = light.pose = pose;
    solid.paint = {Color::Hex(0x1D1650), Color::Hex(0x3A2C86)};
    // One closed outline: up and over on the outside, then back along the inside. The legs reach
    // 40 below the road so that they meet the ground even where the path is high: at a height of
    // 30 they end at -10, under the ground at -8.
    solid.Prism({{-17, -40},
                 {-17, 18},
                 {-11, 24},
                 {11, 24},
                 {17, 18},
                 {17, -40},
                 {15.5f, -40},
                 {15.5f, 17.3f},
                 {10.3f, 22.5f},
                 {-10.3f, 22.5f},
                 {-15.5f, 17.3f},
                 {-15.5f, -40}},
                2, 0.3f);
    light.paint = {.color = VIOLET, .glow = 1};
    light.Beam({{-15.2f, 0, -1},
                {-15.2f, 17.2f, -1},
                {-10.2f, 22.2f, -1},
                {10.2f, 22.2f, -1},
                {15.2f, 17.2f, -1},
                {15.2f, 0, -1}},
               2.2f);
    // The caller goes on using these builders, so the arch's pose must not carry over to the next
    // shape.
    solid.pose = light.pose = {};
}

/// A tower at `pose`, with lit windows on the side that faces -z.
void AddTower(MeshBuilder& mesh, Pose pose, Vec3 size, auto random) {
    // Raised by half its height, so that the tower's foot, not its middle, is at `pose`.
    mesh.pose = pose * Pose{{0, size.y / 2, 0}};
    mesh.paint = {Color::Hex(0x130A36), Color::Hex(0x0F0A2E)};
    mesh.Box(size);

    for (float y = 12; y < size.y - 6; y += 9) {
        for (float x = 8 - size.x / 2; x < size.x / 2 - 6; x += 10) {
            // About 13% of the window places are lit. A tower 45 wide and 100 high has 4 columns
            // and 10 rows, so about 5 of 40.
            if (random(0, 1) > 0.13f) continue;
            mesh.pose = pose * Pose{{x, y, -size.z / 2 - 1}};
            // The bound of 2.99 keeps the index at 0, 1 or 2 after the fraction is cut off.
            mesh.paint = {std::array{CYAN, PINK, AMBER}[static_cast<int>(random(0, 2.99f))]};
            mesh.Quad({5.5f, 2.2f});
        }
    }
}

// Reaches just the renderers that exist at the time of the call, so the model has to be built
// first. AddRobots adds the shield later, and its material is left alone.
void SetAccent(Object& robot, Color color) {
    for (const auto& renderer : robot.GetAllInChildren<MeshRenderer>()) renderer->OwnMaterial().Set("_Accent", color);
}

void MoveTo(Object& object, Pose pose) {
    object.transform.localPosition = pose.position;
    object.transform.localRotation = pose.rotation;
}

}  // namespace

// The path is initialised before the body runs, as the road, pickups and robots need it. AddCamera
// comes after AddRobots because it takes _robot as its target.
NeonCircuit::NeonCircuit()
    : _path({{{0, 0, -100}},
             {{0, 0, 60}},
             {{45, 4, 280}, 5},
             {{200, 22, 470}, 12},
             {{420, 30, 380}, 12},
             {{400, 6, 130}, -8},
             {{480, 0, -120}, 10},
             {{300, 12, -330}, 12},
             {{70, 4, -280}, 10}}),
      _root(Object::Create("NeonCircuit")) {
    AddSky(*_root, {.sunBearing = 14, .sunElevation = 7});
    AddGroundGrid(*_root, {.height = GROUND_HEIGHT});
    _root->Add<Fog>(Fog::MakeMaterial(Color::Hex(0x2C1166, 0.45f), 60, 1400));
    _root->Add<PostVolume>()->profile = {.bloom = 1.3f};
    AddRoad();
    AddSkyline();
    AddPickups();
    AddRobots();
    AddCamera();
}

void NeonCircuit::DriveTo(float distance) {
    MoveTo(*_robot, InLane(distance, 0));
    MoveTo(*_rival, InLane(distance + 38, 1));
}

Pose NeonCircuit::InLane(float distance, int lane) const {
    // The sideways step is applied after the path's pose and so follows the road's own right. Lane
    // -1 is 8 units to the left.
    return _path.PoseAt(distance) * Pose{RIGHT * (lane * LANE_WIDTH)};
}

Ref<Object> NeonCircuit::Place(const std::string& model, Pose pose) {
    return _root->AddChild(model, [&](Object& object) {
        BuildModel(object, LoadModel(model + ".model"));
        MoveTo(object, pose);
    });
}

// The road is cut into stretches so that those out of sight cost nothing.
void NeonCircuit::AddRoad() {
    const Material asphalt(RoadShading()), lit(shadings::Lit()), halo(shadings::Halo());
    const float length = _path.Length() / ROAD_STRETCHES;
    for (int stretch = 0; stretch < ROAD_STRETCHES; ++stretch) {
        // Serves both as the distances to cut out of the path and as the v range of the road.
        // Since v runs on from one stretch to the next, the dashes do not start afresh at each
        // seam.
        const Vec2 span = Vec2(stretch, stretch + 1) * length;
        const std::vector<Pose> poses = _path.Poses(span.x, span.y, 6);

        MeshBuilder road, solid, light;
        road.paint = {Color::Hex(0x221A55)};
        road.Sweep(poses, {{-HALF_ROAD, 0}, {HALF_ROAD, 0}}, span);
        AddRails(solid, light, poses);
        // Arches stand at the start and middle of a stretch. The end is left to the next stretch,
        // which would otherwise put a second arch in the same place.
        for (float share : {0.f, 0.5f}) AddArch(solid, light, _path.PoseAt(span.x + share * length));

        const auto object = _root->AddChild("Stretch");
        object->Add<MeshRenderer>(road.Build(), asphalt);
        object->Add<MeshRenderer>(solid.Build(), lit);
        object->Add<MeshRenderer>(light.Build(), halo);
    }
}

void NeonCircuit::AddSkyline() {
    // Default seeded, so the skyline is the same on each run. Towers draw from one sequence, and
    // an extra draw anywhere changes all that follow.
    std::minstd_rand generator;
    auto random = [&](float low, float high) { return Lerp(low, high, generator() % 1000 / 1000.f); };

    const Material unlit(shadings::Unlit());
    for (int district = 0; district < DISTRICTS; ++district) {
        MeshBuilder mesh;
        for (int tower = 0; tower < 10; ++tower) {
            const float bearing = (district + tower / 10.f) * 360 / DISTRICTS;
            // Towers are lowest around bearing 3 and grow to either side. remainder() measures the
            // shorter way round: bearing 357 is 6 degrees off, giving 50 + 180 * 6 / 36 = 80, and
            // bearing 21 gives 140.
            const float tallest = Lerp(50.f, 230.f, std::abs(std::remainder(bearing - 3, 360.f)) / 36);
            // Turned first and then pushed outwards, so a tower's -z side, the one with windows,
            // looks back at the city centre.
            const Pose pose = Pose{CITY_CENTRE, AngleAxis(bearing, UP)} * Pose{FORWARD * random(950, 1250)};
            AddTower(mesh, pose, {random(45, 85), tallest * random(0.35f, 1), 45}, random);
        }
        _root->AddChild("District")->Add<MeshRenderer>(mesh.Build(), unlit);
    }
}

void NeonCircuit::AddPickups() {
    // A group begins only if more than 130 units of road remain, which leaves room for its last
    // pip, 56 units in. A path of 1000 units gets 7 groups.
    for (int group = 0; group * 130 < _path.Length() - 130; ++group) {
        const float distance = group * 130.f + 8;
        const int lane = group % 2 ? -1 : 1;
        for (float ahead : {0, 16, 32, 48}) Place("pip", InLane(distance + ahead, lane) * Pose{UP * 2.5f});
        Place("pad", InLane(distance, -lane));
    }
}

void NeonCircuit::AddRobots() {
    _robot = Place("robot", {});
    SetAccent(*_robot, CYAN);
    _rival = Place("robot", {});
    SetAccent(*_rival, PINK);
    _rival->Add<Outline>()->color = PINK;
    _rival->Get<Outline>()->width = 2.5f;

    MeshBuilder shield;
    shield.pose = {UP * 3.7f};
    shield.paint = {CYAN};
    shield.Sphere(4, 40);
    _robot->AddChild("Shield")->Add<MeshRenderer>(shield.Build(), Material(shadings::Bubble()));
}

void NeonCircuit::AddCamera() {
    const auto rig = _root->AddChild("Camera");
    // Has to take in the far side of the skyline. From the path point at x 300, z -330, about 436
    // from the city centre, a tower 1250 out on the other side is nearly 1690 away.
    rig->Add<Camera>()->farClip = 2000;
    const auto follow = rig->Add<FollowCamera>();
    follow->follow = follow->lookAt = _robot;
    follow->offset = {0, 9.5f, -19};
    follow->lookOffset = {0, 4, 18};
    follow->fieldOfView = 56;
    // DriveTo can jump any distance between two frames, so the camera must not turn towards its
    // target gradually.
    follow->turnLag = 0;
}

}  // namespace tandor::test
