/*
 * Builds six developer scenes from shared helpers for the camera, the ground, the walking racer,
 * the canvas and the frame-time panel. Apart from the console demo, each builder sets up its
 * camera and main components before its canvas, because labels and click handlers are then wired
 * straight into those components. The polycount, load and line scenes share a bar of buttons that
 * lead from one to another, while the loader scene registers three stages as content and asks for
 * them by name.
 */
#include "client/devtools/scenes/tool_scene_layouts.h"

#include "client/devtools/console/debug_system_demo_tests.h"
#include "client/devtools/tools/benchmarks.h"
#include "client/devtools/tools/frame_time_counter.h"
#include "client/devtools/tools/line_renderer_follow.h"
#include "client/devtools/tools/path_creator.h"
#include "client/devtools/tools/scene_loaders.h"
#include "client/kit/kit.h"
#include "client/race_view/racers/bot_view.h"
#include "client/race_view/racers/looks/racer_looks.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/content/content.h"
#include "platform/engine/render/material/shading.h"
#include "platform/engine/render/mesh/mesh_builder.h"
#include "platform/engine/render/scene/mesh_renderer.h"

namespace tandor {
namespace {

// Each name is both the key under which the scene loader lists a scene and the text on its button.
constexpr const char* POLYCOUNT = "PolycountBenchmark";
constexpr const char* LOAD = "LoadBenchmark";
constexpr const char* LINE = "LineFollowSample";

/// A camera that draws the scene to the screen, looking at the origin.
void AddCamera(Object& scene, Vec3 position) {
    const Ref<Object> eye = scene.AddChild("Main Camera");
    eye->transform.localPosition = position;
    // The direction from the camera to the origin is the negated position: a camera at {0, 6, 14}
    // looks along {0, -6, -14}. The position must not be zero, which would leave no direction to
    // look in.
    eye->transform.localRotation = LookRotation(-position);
    const auto camera = eye->Add<gfx::Camera>();
    camera->background = theme::Night;
    camera->fieldOfView = 45;
}

// The callback draws into a fresh builder, and the mesh is built only after it returns. The new
// child stays at its parent's origin, so a shape that should sit elsewhere sets the builder's pose
// first.
Ref<gfx::MeshRenderer> AddShape(Object& parent, const std::string& name, Color color,
                                const std::function<void(gfx::MeshBuilder&)>& shape) {
    gfx::MeshBuilder builder;
    shape(builder);
    const gfx::Material material(gfx::shadings::Lit(), {{"_Color", color}});
    return parent.AddChild(name)->Add<gfx::MeshRenderer>(builder.Build(), material);
}

void AddGround(Object& scene) {
    AddShape(scene, "Ground", theme::Panel, [](gfx::MeshBuilder& shape) {
        // The box is 0.2 high and centred 0.1 below zero, so its top lies at y = 0, the level that
        // the racers stand on.
        shape.pose.position = {0, -0.1f, 0};
        shape.Box({24, 0.2f, 24});
    });
}

/// The racer that benchmarks walk about, with a walk of its own.
void BuildWalker(Object& root) {
    BuildAvatarModel(root, BotView::AVATAR_PIM, theme::Cyan);
    // This replaces the root's scale rather than multiplying it, so a scale that was set before
    // this call is lost.
    root.transform.localScale = Vec3(RACER_SCALE);
    // The search comes after the model is built, since the animator is expected among the model's
    // objects. Without one the racer simply has no walk.
    if (const auto animator = root.GetInChildren<Animator>()) {
        // The two waves take 0.4 and 0.8, which fit into the clip's 0.8 seconds twice and once.
        // Waves with those periods end where they began, so the loop closes without a jump; keep
        // that ratio whole when changing the length.
        animator->AddState("Walk", {.seconds = 0.8f, .loop = true})
            .Move("Hips", [](float seconds) { return UP * 0.12f * Wave(seconds, 0.4f); })
            .Turn("Hips", [](float seconds) { return Vec3{0, 8, 0} * Wave(seconds, 0.8f); });
    }
}

/// The benchmarks' bar: buttons to the other benchmark scenes, which replace this one.
void AddSceneButtons(ui::Parent parent) {
    const auto loader = parent->Add<TestSceneLoader>();
    // The list is the same in all three scenes, so the bar also holds a button for the scene that
    // it stands in.
    loader->scenes = {{POLYCOUNT, BuildPolycountScene}, {LOAD, BuildLoadBenchmarkScene}, {LINE, BuildLineFollowScene}};
    const auto row = kit::ButtonRow(parent);
    for (const auto& entry : loader->scenes) {
        // The click handler outlives this loop, so it captures its own copy of the name together
        // with the loader's reference.
        const std::string name = entry.first;
        kit::PillButton(row, name).OnClick(*loader, [loader, name] { loader->LoadScene(name); });
    }
}

/// The frame-time readout in a corner, with its buttons.
void AddFrameTimes(Object& scene, ui::Parent canvas) {
    const auto counter = scene.AddChild("FrameTimeCounter")->Add<FrameTimeCounter>();
    const auto panel =
        kit::Panel(canvas, theme::Glass).At(Anchor::TopRight, {-theme::Margin, -theme::Margin}).Width(480);
    // Unlike the two labels below it, this one starts with all three readings, one to a line.
    counter->_fpsText = kit::Text(panel, "GPU : -\nCPU : -\nFPS : -", theme::Strong).Named("Readout");
    counter->_cpuText = kit::Text(panel, "CPU : -", theme::Caption);
    counter->_gpuText = kit::Text(panel, "GPU : -", theme::Caption);
    const auto buttons = kit::ButtonRow(panel);
    kit::PillButton(buttons, "FPS").OnClick(*counter, &FrameTimeCounter::GetFPS);
    kit::PillButton(buttons, "CPU").OnClick(*counter, &FrameTimeCounter::GETCPU);
    kit::PillButton(buttons, "GPU").OnClick(*counter, &FrameTimeCounter::GETGPU);
}

ui::Node<ui::Canvas> AddCanvas(Object& scene, const std::string& title) {
    const auto canvas = ui::Add<ui::Canvas>(scene.AddChild("Canvas"), "Canvas");
    // Offsets count right and up from the anchor, so a margin inward from the top is negative, and
    // from the bottom positive.
    kit::Text(canvas, title, theme::Title).At(Anchor::TopLeft, {theme::Margin, -theme::Margin});
    return canvas;
}

// Serves as the content of one registered stage. It brings its own camera and canvas, so the stage
// is complete without anything from the loader scene, and the badge shows which stage was loaded.
void BuildStage(Object& scene, const std::string& name, Color color) {
    AddCamera(scene, {0, 5, 10});
    AddShape(scene, "Stage", color, [](gfx::MeshBuilder& shape) { shape.Cylinder(4, 0.4f, 0.1f, 1, 32); });
    AddShape(scene, "Marker", theme::Text, [](gfx::MeshBuilder& shape) {
        shape.pose.position = {0, 1.4f, 0};
        shape.Sphere(0.8f);
    });
    const auto canvas = ui::Add<ui::Canvas>(scene.AddChild("Canvas"), "Canvas");
    kit::Badge(canvas, name, color, 64).At(Anchor::Top, {0, -theme::Margin});
}

}  // namespace

void BuildPolycountScene(Object& scene) {
    AddCamera(scene, {0, 6, 14});
    AddGround(scene);
    const Ref<Object> main = scene.AddChild("Main", BuildWalker);

    const auto benchmark = scene.AddChild("Instanciator")->Add<Instanciator>();
    // The benchmark gets the same builder that made the main racer, so each copy carries the same
    // mesh load as the original.
    benchmark->m_instance = BuildWalker;
    benchmark->m_originalPosition = {0, 0, 0};
    benchmark->m_main = main;

    const auto canvas = AddCanvas(scene, "POLYCOUNT");
    AddFrameTimes(scene, canvas);
    const auto bar = kit::Column(canvas, theme::Gap).At(Anchor::BottomLeft, {theme::Margin, theme::Margin});
    benchmark->m_polycountText = kit::Text(bar, "Polycount : 0", theme::Heading).Named("Polycount");
    const auto buttons = kit::ButtonRow(bar);
    kit::PrimaryButton(buttons, "ADD").OnClick(*benchmark, &Instanciator::CreateObject);
    kit::SecondaryButton(buttons, "REMOVE").OnClick(*benchmark, &Instanciator::DestroyObjects);
    kit::DangerButton(buttons, "REMOVE ALL").OnClick(*benchmark, &Instanciator::DestroyAll);
    AddSceneButtons(bar);
}

void BuildLoadBenchmarkScene(Object& scene) {
    AddCamera(scene, {0, 9, 16});
    AddGround(scene);
    const auto spawner = scene.AddChild("Spawner")->Add<Spawner>();
    // Both fields hold builders, not objects; assigning them puts nothing into the scene.
    spawner->m_object = BuildWalker;
    spawner->m_lightObject = [](Object& light) {
        AddShape(light, "Glow", theme::Amber, [](gfx::MeshBuilder& shape) { shape.Sphere(0.25f); });
    };

    const auto canvas = AddCanvas(scene, "LOAD");
    AddFrameTimes(scene, canvas);
    const auto bar = kit::Column(canvas, theme::Gap).At(Anchor::BottomLeft, {theme::Margin, theme::Margin});
    const auto counts = kit::Row(bar, theme::LargeGap);
    kit::Text(counts, "TRIANGLES", theme::Caption);
    spawner->m_polyText = kit::Text(counts, "4474", theme::Heading).Named("Triangles");
    kit::Text(counts, "LIGHTS", theme::Caption);
    spawner->m_lightText = kit::Text(counts, "0", theme::Heading).Named("Lights");
    const auto buttons = kit::ButtonRow(bar);
    kit::PrimaryButton(buttons, "ADD RACER").OnClick(*spawner, &Spawner::CreateAnother);
    kit::SecondaryButton(buttons, "ADD LIGHT").OnClick(*spawner, &Spawner::CreateLight);
    AddSceneButtons(bar);
}

void BuildLineFollowScene(Object& scene) {
    AddCamera(scene, {0, 10, 12});
    AddGround(scene);
    const auto line = scene.AddChild("Line")->Add<LineRenderer>();
    // A zigzag of five points, kept 0.2 above the ground's top so that the ground does not cover
    // it, and well inside the ground's edges at 12 to each side.
    line->positions = {{-6, 0.2f, 3}, {-3, 0.2f, -3}, {0, 0.2f, 2}, {3, 0.2f, -3}, {6, 0.2f, 3}};
    line->color = theme::Cyan;
    const Ref<Object> walker = scene.AddChild("Walker", BuildWalker);
    const auto follow = walker->Add<LineRendererFollow>();
    follow->toFollow = line;
    follow->moveTime = 5;
    follow->forward = true;
    // BuildWalker only defines the walk; this call starts it. It is skipped when the model has no
    // animator.
    if (const auto animator = walker->GetInChildren<Animator>()) animator->Play("Walk");

    const auto canvas = AddCanvas(scene, "FOLLOW THE LINE");
    const auto bar = kit::Column(canvas, theme::Gap).At(Anchor::BottomLeft, {theme::Margin, theme::Margin});
    AddSceneButtons(bar);
}

void BuildLoaderScene(Object& scene) {
    // The table feeds both the registration and the buttons. Its names must also match the list
    // given to the loader below, since a stage is asked for by name alone.
    static const std::pair<const char*, Color> STAGES[] = {
        {"Title", theme::Violet}, {"Stage1", theme::Cyan}, {"Stage2", theme::Pink}};
    for (const auto& stage : STAGES) {
        const std::string name = stage.first;
        const Color color = stage.second;
        // The builder is kept under the stage's name and runs later, so it holds copies of the
        // name and the colour.
        Content::Register(name, [name, color](Object& root) { BuildStage(root, name, color); });
    }
    AddCamera(scene, {0, 6, 12});

    const auto loader = scene.AddChild("Loader")->Add<Loader>();
    loader->scene = {"Title", "Stage1", "Stage2"};
    const auto canvas = AddCanvas(scene, "SCENE LOADER");
    const auto progress = kit::Panel(canvas, theme::Glass).At(Anchor::Center).Width(720).Named("LoaderCanvas");
    kit::Text(progress, "DOWNLOADING", theme::Caption);
    loader->downloadSlider = kit::ProgressBar(progress);
    loader->downloadPercentText = kit::Text(progress, "00.0%", theme::Strong);
    loader->loaderCanvas = progress.GetObject();
    // The progress panel starts hidden. The stage buttons are therefore placed on the canvas and
    // not in this panel, where they would be hidden with it.
    loader->loaderCanvas->SetActive(false);
    const auto buttons = kit::ButtonRow(canvas).At(Anchor::BottomLeft, {theme::Margin, theme::Margin});
    for (const auto& stage : STAGES) {
        const std::string name = stage.first;
        kit::PillButton(buttons, name).OnClick(*loader, [loader, name] { loader->LoadScene(name); });
    }
}

void BuildPathScene(Object& scene) {
    // From behind, so that the path's x runs to the right.
    AddCamera(scene, {0, 0, -14});
    const auto path = scene.AddChild("Path")->Add<PathCreator>();
    path->GetTransform().localPosition = {-6, -1, 0};
    // The curves are added before any control point is set, so that the higher indices below have
    // points to refer to.
    path->AddCurve();
    path->AddCurve();
    path->SetControlPoint(1, {2, 3, 0});
    path->SetControlPoint(3, {4, -1, 0});
    path->SetControlPoint(6, {8, 2, 0});
    path->SetControlPoint(8, {10, 4, 0});
    const auto line = scene.AddChild("Drawn")->Add<LineRenderer>();
    // Takes 61 samples, both ends included: i = 0 gives 0, i = 30 gives 0.5 and i = 60 gives 1.
    // Without the cast the integer division would give 0 for each i below 60. The line is sampled
    // once, so later changes to the path do not move it.
    for (int i = 0; i <= 60; ++i) line->positions.push_back(path->GetPoint(static_cast<float>(i) / 60));
    line->color = theme::Cyan;

    const auto tracer = scene.AddChild("Tracer")->Add<PathTracer>();
    tracer->m_path = path;
    // The ball is a child of the tracer and moves with it.
    AddShape(tracer->GetObject(), "Ball", theme::Pink, [](gfx::MeshBuilder& shape) { shape.Sphere(0.4f); });
    const Ref<Object> pointer = scene.AddChild("Pointer");
    pointer->transform.localPosition = {0, -3.5f, 0};
    pointer->Add<LookAtMouse>();
    AddShape(*pointer, "Arrow", theme::Amber, [](gfx::MeshBuilder& shape) {
        // The box is 1.6 long and shifted by half of that, so it reaches from x = 0 to x = 1.6.
        // The arrow thus turns about its tail and not about its middle.
        shape.pose.position = {0.8f, 0, 0};
        shape.Box({1.6f, 0.25f, 0.25f});
    });

    const auto canvas = AddCanvas(scene, "PATH");
    const auto bar = kit::Row(canvas, theme::Gap).At(Anchor::Bottom, {0, theme::Margin}).Width(900);
    kit::Text(bar, "PROGRESS", theme::Caption);
    // The handler is the slider's one link to the tracer: it writes each new value straight into
    // Progress.
    kit::Slider(bar).Flex().Named("Progress").OnChange(*tracer, [tracer](float value) { tracer->Progress = value; });
}

void BuildDebugConsoleDemoScene(Object& scene) {
    const auto canvas = ui::Add<ui::Canvas>(scene.AddChild("Canvas"), "Canvas");
    kit::Backdrop(canvas);
    // The demo component is added before the widgets, because the handlers below hold a reference
    // to it.
    const auto demo = canvas.With<DebugSystemDemoTests>();
    const auto body = kit::Dialog(canvas, "CONSOLE DEMO", 1100).Gap(theme::Gap);
    demo->labelRole = kit::Text(body, "", theme::Heading.Centered()).Named("Role");
    const auto roles = kit::ButtonRow(body);
    // Roles are passed as plain numbers, 0 for the user and 1 for the developer.
    kit::SecondaryButton(roles, "USER").OnClick(*demo, [demo] { demo->ChangeRole(0); });
    kit::SecondaryButton(roles, "DEVELOPER").OnClick(*demo, [demo] { demo->ChangeRole(1); });
    kit::Divider(body);
    const auto grid = kit::Grid(body, 3, {320, theme::TouchSize});
    // A row pairs a label with a method that takes no arguments, which is why ChangeRole is wired
    // separately above. The grid has three columns, so the order matters: the first two rows of
    // the grid line up info, warning and error. A new action needs only another entry here.
    const std::pair<const char*, void (DebugSystemDemoTests::*)()> actions[] = {
        {"INFO", &DebugSystemDemoTests::LogInfo_1},
        {"WARNING", &DebugSystemDemoTests::LogWarning_1},
        {"ERROR", &DebugSystemDemoTests::LogError_1},
        {"100 INFO", &DebugSystemDemoTests::LogInfo_100},
        {"100 WARNING", &DebugSystemDemoTests::LogWarning_100},
        {"100 ERROR", &DebugSystemDemoTests::LogError_100},
        {"EXCEPTION", &DebugSystemDemoTests::LogException},
        {"100 RANDOM", &DebugSystemDemoTests::LogRandom_100},
        {"100 CHANNELS", &DebugSystemDemoTests::LogRandomChannel_100},
    };
    for (const auto& [label, action] : actions) kit::SecondaryButton(grid, label).OnClick(*demo, action);
}

}  // namespace tandor
