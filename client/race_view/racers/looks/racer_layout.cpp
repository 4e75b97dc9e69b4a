/*
 * Assembles the racers' objects for a race scene. AddRacers sets up the shared effects and
 * materials, then gives EntityViewUpdater one building function for players and one for AI racers.
 * Both go through BuildRacer, which hangs the avatar, head icons, shadow, sound and debug camera
 * under one view object and stores references to them in its BotView. BuildPlayerRacer also
 * fetches the VFXManager from the ServiceLocator, so that manager must be available, with its fog
 * material set, before a player is built.
 */
#include "client/app/audio/audio_manager.h"
#include "client/kit/theme.h"
#include "client/race/running/entity_view_updater.h"
#include "client/race_view/camera/camera_controller.h"
#include "client/race_view/effects/looks/effect_looks.h"
#include "client/race_view/effects/vfx_manager.h"
#include "client/race_view/racers/ai_bot_view.h"
#include "client/race_view/racers/bot_material_manager.h"
#include "client/race_view/racers/head/boff_hits_ui_handler_bot.h"
#include "client/race_view/racers/head/bot_head_icons_ui.h"
#include "client/race_view/racers/looks/racer_looks.h"
#include "client/race_view/racers/outline_setter.h"
#include "client/race_view/racers/player_bot_view.h"
#include "client/race_view/racers/skin_damage_controller.h"
#include "client/race_view/track/track_scene.h"
#include "platform/engine/animation/particles/particles.h"
#include "platform/engine/render/mesh/mesh_builder.h"
#include "platform/engine/render/model/model.h"
#include "platform/engine/render/scene/fog.h"

namespace tandor {
namespace {

// The body uses the racers' shading, which can turn ghostly, while the eyes are unlit so that
// light and shade do not alter their colour.
MaterialPair Livery(Color accent) {
    return {.BodyMaterial = gfx::Material(RacerShading(), {{"_Accent", accent}}),
            .EyeMaterial = gfx::Material(gfx::shadings::Unlit(), {{"_Accent", accent}})};
}

Ref<ParticleSystem> AddFireAndSmoke(Object& container) {
    const auto smoke = AddParticles(container, {.rate = 22,
                                                .playsOnEnable = false,
                                                .lifetime = {0.4f, 0.6f},
                                                .area = {1.4f, 0.6f, 0.4f},
                                                .direction = {0, 1, -1},
                                                .cone = 20,
                                                .speed = {5, 8},
                                                .size = {1.2f, 2},
                                                .additive = false,
                                                .color = Color::Hex(0x6E6A8C, 0.6f),
                                                .sizeOverLife = {{0, 0.5f}, {1, 1.6f}}});
    smoke->GetTransform().localPosition = {0, 3.6f, -0.8f};
    // The flames are a child of the smoke, so they share its offset of 3.6 up and 0.8 back.
    // Neither plays on enable; both wait to be started.
    AddParticles(smoke, {.rate = 26,
                         .playsOnEnable = false,
                         .lifetime = {0.15f, 0.3f},
                         .area = {1.6f, 0.6f, 0.4f},
                         .direction = {0, 1, -1},
                         .cone = 30,
                         .speed = {3, 7},
                         .size = {0.7f, 1.4f},
                         .color = theme::Amber,
                         .otherColor = theme::Red});
    return smoke;
}

BotView::BotAvatarData AddAvatar(Object& view, Object& rig, const char* id, Color accent) {
    Object& model = *rig.AddChild(id);
    BuildAvatarModel(model, id, accent);
    const auto body = model.Find("Body")->Get<gfx::MeshRenderer>();

    // The effects hang from the view, not from the model, so the model's scale and poses do not
    // carry them.
    Object& effects = *view.AddChild("Damage");
    const auto damage = model.Add<SkinDamageController>();
    damage->skinnedMeshRenderer = body;
    damage->fireAndSmokeEffectSystem = AddFireAndSmoke(effects);
    return {id, model, AddRacerStates, {body}, model.Find("Eyes")->Get<gfx::MeshRenderer>(), effects};
}

/// One particle that never fades.
Ref<ParticleSystem> AddShadow(Object& view) {
    // A burst of one with a lifetime of a million seconds, over eleven days, outlasts a race
    // without being renewed.
    const auto shadow = AddParticles(view, {.burst = 1,
                                            .lifetime = 1e6f,
                                            .size = 6.5f,
                                            .liesFlat = true,
                                            .additive = false,
                                            .color = Color::Hex(0x020108, 0.6f)});
    shadow->GetTransform().localPosition = UP * 0.4f;
    return shadow;
}

Ref<gfx::MeshRenderer> AddDisc(Object& parent, Vec3 position, float radius, float depth) {
    gfx::MeshBuilder shape;
    // The position is baked into the mesh, so the disc's object itself stays at the row's origin.
    // The quarter turn about x makes the flat faces look along z, the axis that the head icons
    // turn to the camera.
    shape.pose = {position, Euler({90, 0, 0})};
    shape.Cylinder(radius, depth);
    return parent.AddChild("Disc")->Add<gfx::MeshRenderer>(shape.Build(), gfx::Material(gfx::shadings::Unlit()));
}

Ref<BoffStunHitsUIManager> AddHitMarkers(Object& head) {
    Object& row = *head.AddChild("BoffHits");
    const auto manager = row.Add<BoffStunHitsUIManager>();
    manager->emptyBorder = theme::Muted;
    manager->emptyBackground = theme::Panel;
    manager->fullBorder = WHITE;
    manager->fullBackground = theme::Amber;
    const auto handler = row.Add<BoffHitsUIHandler_Bot>();
    const int count = BoffStunHitsUIManager::HitsToStun();
    // With a count of 3 the offsets are 1.1, 0 and -1.1, and with 4 they are 1.65, 0.55, -0.55 and
    // -1.65, so the row is centred either way. The first marker is the viewer's leftmost, which
    // makes the row fill from left to right.
    for (int i = 0; i < count; ++i) {
        // The row faces the camera, so its x runs to the viewer's left.
        const Vec3 place = RIGHT * 1.1f * (static_cast<float>(count - 1) / 2 - static_cast<float>(i));
        // The border is wider but thinner than the background, so it shows as a ring 0.11 wide
        // around it.
        handler->boffHits.push_back(
            {.background = AddDisc(row, place, 0.33f, 0.14f), .border = AddDisc(row, place, 0.44f, 0.04f)});
    }
    return manager;
}

Ref<BotHeadIconsUI> AddHeadIcons(Object& view) {
    Object& head = *view.AddChild("HeadIcons");
    // A model of 7 units at RACER_SCALE, raised by 0.3, ends at 5.9, so 6.7 clears the head. The
    // reaction icon sits another 1.4 up, at 8.1.
    head.transform.localPosition = UP * 6.7f;
    const auto icons = head.Add<BotHeadIconsUI>();
    icons->boffStunHitsUIManager = AddHitMarkers(head);
    icons->reactionIcon = head.AddChild("Reaction");
    icons->reactionIcon->transform.localPosition = UP * 1.4f;
    gfx::BuildModel(*icons->reactionIcon, gfx::LoadModel("racers/reaction.model"));
    return icons;
}

/// It starts inactive, and once active outranks the race camera.
Ref<gfx::Camera> AddCamera(Object& view, const char* name, Vec3 position, Vec3 lookAt) {
    Object& mount = *view.AddChild(name);
    mount.transform.localPosition = position;
    // Both points are in the view's space, so the camera keeps its place and angle relative to the
    // racer as the view moves and turns.
    mount.transform.localRotation = LookRotation(lookAt - position);
    const auto camera = AddTrackCamera(mount);
    camera->priority = 1;
    mount.SetActive(false);
    return camera;
}

Ref<AudioSource> AddSound(Object& view, const char* name) {
    const auto source = view.AddChild(name)->Add<AudioSource>();
    source->positional = true;
    return source;
}

void BuildRacer(BotView& racer, const char* avatarId, Color accent) {
    Object& view = racer.GetObject();
    Object& rig = *view.AddChild("Rig");
    racer.animator = rig.Add<Animator>();
    racer.botAvatarsData = {AddAvatar(view, rig, avatarId, accent)};
    // This stores the building function, not a finished rig, so no race camera is made at this
    // point.
    racer.cameraControllerTemplate = BuildCameraRig;
    racer.audioSource = AddSound(view, "Hover");
    racer.botHeadIconsUI = AddHeadIcons(view);
    racer.shadow = AddShadow(view);
    racer.debugCamera = AddCamera(view, "DebugCamera", {11, 6, 4}, UP * 3.0f);

    const auto outline = rig.Add<gfx::Outline>();
    outline->color = theme::Red;
    outline->SetEnabled(false);
    // OutlineSetter finds its BotView by searching upwards, so it has to sit below the view.
    view.AddChild("Outline")->Add<OutlineSetter>()->outline = outline;
}

void BuildPlayerRacer(Object& view, const std::string&) {
    PlayerBotView& racer = *view.Add<PlayerBotView>();
    BuildRacer(racer, BotView::AVATAR_PIM, PLAYER_ACCENT);
    racer.engineAudioSource = AddSound(view, "Engine");
    racer.engineAudioSource->clip = AudioClip::FromAsset("audio/effects/SFX_Engine_Stall.wav");

    // The race camera's fog goes off with its rig at the finish, so this camera brings its own.
    racer.rearCamera = AddCamera(view, "RearCamera", {0, 7.5f, 15}, {0, 2.5f, -6})->GetObject();
    racer.rearCamera->AddChild("Fog")->Add<gfx::Fog>(ServiceLocator::Get<VFXManager>()->GetSceneFogMaterial());
}

void BuildAIRacer(Object& view, const std::string&) {
    BuildRacer(*view.Add<AIBotView>(), BotView::AVATAR_BASIC, theme::Pink);
}

}  // namespace

const gfx::Shading& RacerShading() {
    static const gfx::Shading SHADING = [] {
        gfx::Shading shading = gfx::shadings::Lit();
        shading.properties["_Ghost"] = 0.f;
        // At a "_Ghost" of 1 the colour is 85% accent, brighter at the rim; at 0 it is unchanged.
        shading.vertex += "color.rgb = mix(color.rgb, _Accent.rgb * (0.5 + rim), _Ghost * 0.85);";
        // The pattern repeats every 4 pixel rows, whose centres give 0.125, 0.375, 0.625 and
        // 0.875. At full ghost the limit of 0.6 therefore drops two rows of four, and at 0 it
        // drops none.
        shading.fragment = "if (fract(gl_FragCoord.y * 0.25) < _Ghost * 0.6) discard;";
        return shading;
    }();
    return SHADING;
}

void BuildAvatarModel(Object& root, std::string_view avatarId) {
    gfx::BuildModel(root, gfx::LoadModel(Format("racers/{0}.model", avatarId)));
    root.transform.localScale = Vec3(RACER_SCALE);
    // The view rides a little below the race line.
    root.transform.localPosition = UP * 0.3f;
}

void BuildAvatarModel(Object& root, std::string_view avatarId, Color accent) {
    BuildAvatarModel(root, avatarId);
    // The body gets a whole new material, which brings in RacerShading, while the halo keeps the
    // model's material and changes only its accent. Both children must exist in the model file.
    root.Find("Body")->Get<gfx::MeshRenderer>()->SetMaterial(Livery(accent).BodyMaterial);
    root.Find("Halo")->Get<gfx::MeshRenderer>()->OwnMaterial().Set("_Accent", accent);
}

void AddRacers(Object& scene, EntityViewUpdater& views, gfx::Material fog) {
    Object& root = *scene.AddChild("Racers");
    const auto effects = root.Add<VFXManager>();
    effects->vfxDatabase = ShippedEffects();
    effects->sceneFogMaterial = std::move(fog);

    const auto materials = root.Add<BotMaterialManager>();
    materials->defaultPlayerPIMMaterials = Livery(theme::Cyan);
    materials->defaultPlayerCBOTMaterials = Livery(theme::Cyan);
    materials->aiCBOTMaterials = Livery(theme::Pink);

    views.AddView("MultiplayerPlayerView", BuildPlayerRacer);
    views.AddView("MultiplayerBotView", BuildAIRacer);
}

}  // namespace tandor
