/*
 * Assembles a playable track in a race scene. AddTrack loads the description and hangs everything
 * under one "Track" object: the path first, then fog zones, road, pads, scenery, fireworks, speed
 * lines and intro, and last the fog, whose material goes back to the caller. AddTrackCamera is
 * separate and equips an object of the caller's choice to see and hear the track.
 */
#include "client/race_view/track/track_scene.h"

#include "client/app/settings/post_processing_manager.h"
#include "client/content/balancing/shipped_tracks.h"
#include "client/kit/theme.h"
#include "client/race_view/camera/speed_lines_controller.h"
#include "client/race_view/intro/cinematic_state_view.h"
#include "client/race_view/scene_effects/dragon_vfx.h"
#include "client/race_view/scene_effects/fog_trigger.h"
#include "client/race_view/track/race_path.h"
#include "client/race_view/track/road.h"
#include "client/race_view/track/scenery.h"
#include "platform/engine/animation/particles/particles.h"
#include "platform/engine/audio/audio_listener.h"
#include "platform/engine/render/scene/fog.h"

namespace tandor {
namespace {

void AddFogZones(Object& parent, const TrackDescription& track, Ref<gfx::MeshRenderer> road) {
    for (const TrackDescription::Zone& zone : track.zones) {
        const auto object = parent.AddChild("FogZone");
        // The trigger box takes the road's pose, so it is turned with the road and its 60 of width
        // lies across it.
        SetPose(object->transform, track.path.PoseAt(zone.at));
        object->Add<TriggerVolume>()->size = {60, 50, 50};

        const auto trigger = object->Add<FogTrigger>();
        trigger->fogColor = zone.fog;
        trigger->trackColor = zone.lines;
        // Both colours of a zone share this one velocity.
        trigger->lerpVelocity = 0.5f;
        trigger->trackRenderer = road;
    }
}

/// They burst far enough past the line for the racer who has just crossed it to see them.
void AddLapFireworks(Object& parent, const TrackDescription& track) {
    const auto shell = [](Color color) {
        // Nothing bursts when the track is added, because playing on enable is off; something has
        // to start the particles.
        return ParticleStyle{.burst = 90,
                             .playsOnEnable = false,
                             .lifetime = {1.1f, 1.7f},
                             .speed = {45, 60},
                             .gravity = {0, -14, 0},
                             .drag = 2.2f,
                             .size = {1.6f, 2.4f},
                             .streak = 0.12f,
                             .color = color,
                             .otherColor = Lerp(color, WHITE, 0.5f)};
    };
    const auto fireworks = AddParticles(parent, shell(theme::Amber));
    // The 190 is a distance along the path, not track units, and the 36 is measured along the
    // road's own up.
    SetPose(fireworks->GetTransform(), track.path.PoseAt(190) * Pose{UP * 36.f});
    // The side shells are children of the middle one, so their offsets are relative to it: 48 to
    // either side, 24 above the road and 20 nearer the line.
    AddParticles(fireworks, shell(track.road.leftRail))->GetTransform().localPosition = {-48, -12, -20};
    AddParticles(fireworks, shell(track.road.rightRail))->GetTransform().localPosition = {48, -12, -20};
    fireworks->GetObject().Add<DragonVFX>();
}

}  // namespace

gfx::Material AddTrack(Object& scene, const ShippedTrack& shipped) {
    // Loading comes before the first child is added, so a track that fails to parse throws with
    // the scene unchanged.
    const TrackDescription track = TrackDescription::Load(shipped);
    const auto root = scene.AddChild("Track");
    root->Add<RacePath>(track.path);
    root->Add<PostProcessingManager>()->postProfiles = {{}, {.bloom = 1.1f}};

    // AddRoad runs first, as an argument, because the fog zones need its renderer to recolour the
    // lane lines.
    AddFogZones(*root, track, AddRoad(*root, track));
    AddPads(*root, track, shipped.id);
    AddScenery(*root, track);
    AddLapFireworks(*root, track);
    BuildSpeedLines(*root->AddChild("SpeedLines"));
    BuildIntro(*root->AddChild("Intro"), track);

    const gfx::Material fog = gfx::Fog::MakeMaterial(track.fog.color, track.fog.start, track.fog.end);
    root->AddChild("Fog")->Add<gfx::Fog>(fog);
    return fog;
}

Ref<gfx::Camera> AddTrackCamera(Object& object) {
    const auto ears = object.Add<AudioListener>();
    ears->nearDistance = 35;
    ears->farDistance = 260;

    const auto camera = object.Add<gfx::Camera>();
    // A smaller near distance could cost depth precision, which the tower windows rely on to show
    // in front of their walls.
    camera->nearClip = 1;
    camera->farClip = 3000;
    return camera;
}

}  // namespace tandor
