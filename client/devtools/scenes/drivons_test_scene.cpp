/*
 * Builds the racer builder's screen in one pass and gives its widgets to
 * DrivonBuilderToolCanvasManager, whose methods answer the buttons. BuildStand runs before the
 * page, because the page shows the texture that the stand's camera draws into. PartRow then makes
 * one row per body part, and the tool keeps each row's element in a field of its own.
 */
#include "client/devtools/scenes/drivons_test_scene.h"

#include "client/devtools/tools/drivon_builder_tool_canvas_manager.h"
#include "client/kit/kit.h"
#include "client/lobby/racers/racer_portrait.h"
#include "platform/engine/render/scene/camera.h"

namespace tandor {
namespace {

// The picture is square; a change of shape here changes what the stand's camera frames as well as
// the sprite on the page.
constexpr int VIEW_WIDTH = 1080, VIEW_HEIGHT = 1080;

/// One body part's row: its name, then its trait and its material.
Ref<EditorDrivonTest_PartUIElement> PartRow(ui::Parent parent, const std::string& name) {
    const auto row = kit::Row(parent, theme::SmallGap).AlignItems(ui::Align::Center).Named(name);
    const auto element = row.With<EditorDrivonTest_PartUIElement>();
    kit::Text(row, ToUpper(name), theme::Caption).Width(200);
    // Both dropdowns are left without options here; the element only records where they are.
    element->typeDD = kit::Dropdown(row).Flex().Named("Type");
    element->materialDD = kit::Dropdown(row).Flex().Named("Material");
    return element;
}

/// A stand far from everything else, seen only by its own camera, which draws into the picture that the tool shows.
gfx::Texture BuildStand(Object& scene, DrivonBuilderToolCanvasManager& tool) {
    const Ref<Object> studio = scene.AddChild("Stand");
    studio->layer = RacerPortrait::STUDIO_LAYER;
    // The avatar and the camera are children of the stand, so their positions below are relative
    // to this point and the whole set can be moved here.
    studio->transform.localPosition = {-4000, -2000, 0};
    tool.stand = studio->AddChild("Avatar");
    tool.stand->layer = RacerPortrait::STUDIO_LAYER;
    tool.stand->transform.localRotation = Euler({0, -25, 0});

    const Ref<Object> eye = studio->AddChild("Camera");
    eye->transform.localPosition = {0, 3.8f, 11.f};
    // The camera stands at z = 11 and the avatar at z = 0, so a half turn makes it look back at
    // the avatar. The pitch of 3 degrees shifts the aim by about 0.58 over those 11 units.
    eye->transform.localRotation = Euler({3, 180, 0});
    const auto camera = eye->Add<gfx::Camera>();
    camera->fieldOfView = 37;
    camera->layers = gfx::LayerBit(RacerPortrait::STUDIO_LAYER);
    camera->background = CLEAR;
    camera->target = gfx::Texture(VIEW_WIDTH, VIEW_HEIGHT);
    return camera->target;
}

}  // namespace

void BuildDrivonsTestScene(Object& scene) {
    const Ref<Object> root = scene.AddChild("DrivonBuilderToolCanvas");
    auto& tool = *root->Add<DrivonBuilderToolCanvasManager>();
    const gfx::Texture view = BuildStand(scene, tool);

    root->Add<ui::Canvas>(10);
    const auto page = kit::Page(root, "RACER BUILDER").OnBack(tool, &DrivonBuilderToolCanvasManager::GoToGameMenu);
    const auto columns = kit::Row(page, theme::LargeGap).Flex();

    const auto form = kit::Panel(columns).Width(900).Gap(theme::SmallGap);
    const auto kinds = kit::Row(form, theme::SmallGap).AlignItems(ui::Align::Center);
    kit::Text(kinds, "FAMILY", theme::Caption).Width(200);
    tool.drivonTypeDD = kit::Dropdown(kinds).Flex().Named("Family");
    tool.drivonFactionDD = kit::Dropdown(kinds).Flex().Named("Faction");
    kit::Divider(form);
    tool.face = PartRow(form, "face");
    tool.top_body = PartRow(form, "top_body");
    tool.bottom_body = PartRow(form, "bottom_body");
    tool.shoulders = PartRow(form, "shoulders");
    tool.arms = PartRow(form, "arms");
    tool.legs = PartRow(form, "legs");
    // The list repeats the six fields in the order of their rows and is filled once they are set.
    // A new part needs both a row above and an entry here.
    tool.allPartElements = {tool.face, tool.top_body, tool.bottom_body, tool.shoulders, tool.arms, tool.legs};

    kit::Spacer(form);
    const auto builds = kit::ButtonRow(form);
    kit::PrimaryButton(builds, "GENERATE").OnClick(tool, &DrivonBuilderToolCanvasManager::GenerateBot);
    kit::SecondaryButton(builds, "RANDOM").OnClick(tool, &DrivonBuilderToolCanvasManager::RandomizeBot);

    const auto showcase = kit::Row(columns, theme::LargeGap).Flex();
    const auto stage = kit::Column(showcase, theme::SmallGap).Flex();
    kit::Picture(stage, ui::Sprite::FromTexture(view)).Flex().Named("Avatar");
    // The slider's value is dropped, since RotateBot takes no argument. The slider itself is kept
    // in the tool.
    tool.slider = kit::Slider(stage).Named("Turn").OnChange(tool, [&tool](float) { tool.RotateBot(); });

    const auto side = kit::Column(showcase, theme::Gap).Width(560);
    const auto stats = kit::Panel(side, theme::Sunken).Gap(4);
    kit::Text(stats, "STATS", theme::Caption);
    // The loop goes over pointers so that each new label is stored in the tool's own field; a loop
    // over the references themselves would change only copies.
    for (Ref<ui::Label>* text :
         {&tool.maxSpeedText, &tool.accelerationText, &tool.durabilityText, &tool.willpowerText}) {
        *text = kit::Text(stats, "-", theme::Body.Sized(26));
    }
    kit::Spacer(side);
    tool.nameInput = kit::TextField(side, "Racer name").Named("Name");
    kit::PrimaryButton(side, "SAVE").OnClick(tool, &DrivonBuilderToolCanvasManager::SaveCreatedDrivon);
    kit::SecondaryButton(side, "LOAD SAVED").OnClick(tool, &DrivonBuilderToolCanvasManager::LoadSavedDrivons);
    kit::DangerButton(side, "REMOVE SAVED").OnClick(tool, &DrivonBuilderToolCanvasManager::RemoveSavedBots);
}

}  // namespace tandor
