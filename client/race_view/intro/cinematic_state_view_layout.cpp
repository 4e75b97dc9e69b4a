/*
 * Assembles a track's intro from its list of shots. The timeline lasts as long as all shots
 * together, and its script moves one camera through them in turn and cues the music. The end of
 * the timeline is wired to the view, which then closes the intro.
 */
#include "client/race_view/intro/cinematic_events.h"
#include "client/race_view/intro/cinematic_state_view.h"
#include "client/race_view/track/track_description.h"
#include "client/race_view/track/track_scene.h"
#include "platform/engine/animation/ease.h"

namespace tandor {
namespace {

constexpr float MUSIC_FADE_SECONDS = 0.8f;

// The eye and look points are offsets from the road: x to its right, y upwards, and z further
// along the path, so a point with a large z follows the bends.
void Aim(Transform& camera, const BezierPath& path, const TrackDescription::Shot& shot, float progress) {
    const float distance = Lerp(shot.from, shot.to, progress);
    const auto beside = [&](Vec3 offset) {
        const Pose road = path.PoseAt(distance + offset.z);
        // Crossing with the world's up keeps this vector level on a banked road. It needs a road
        // that is never vertical, where the product would have no length.
        const Vec3 levelRight = glm::normalize(glm::cross(UP, road.rotation * FORWARD));
        return road.position + levelRight * offset.x + UP * offset.y;
    };
    camera.SetPosition(beside(Lerp(shot.eye[0], shot.eye[1], progress)));
    camera.LookAt(beside(Lerp(shot.look[0], shot.look[1], progress)));
}

void BuildDirector(Object& director, const TrackDescription& track) {
    // A racer's camera outranks this one, as it must for a player who rejoins a race.
    const auto camera = AddTrackCamera(*director.AddChild("IntroCamera"));
    camera->priority = -1;
    camera->fieldOfView = 58;

    float seconds = 0;
    for (const auto& shot : track.shots) seconds += shot.seconds;
    Clip& script = director.Add<Timeline>(seconds)->Script();

    // Shots of 3, 4 and 5 seconds start at 0, 3 and 7 in a timeline of 12, and the music fades
    // from 11.2.
    float start = 0;
    for (const auto& shot : track.shots) {
        // The last shot comes to rest behind the racers.
        const Ease ease = &shot == &track.shots.back() ? Ease::OutCubic : Ease::Linear;
        // The shot is captured by value, as the script runs long after this loop.
        const auto fly = [camera, path = track.path, shot, ease](float progress) {
            Aim(camera->GetTransform(), path, shot, Eased(ease, progress));
        };
        // This puts the camera at its first view before the timeline plays.
        if (start == 0) fly(0);
        script.During(start, start + shot.seconds, {camera, fly});
        start += shot.seconds;
    }

    const auto music = director.Add<CinematicEvents>();
    music->levelIntroCinematicMusic = AudioManager::MSC_Intro;
    script.At(0, {music, &CinematicEvents::PlayIntroCinematicMusic})
        .At(seconds - MUSIC_FADE_SECONDS, {music, &CinematicEvents::StopMusic});
}

}  // namespace

void BuildIntro(Object& intro, const TrackDescription& track) {
    const auto director = intro.AddChild("Director");
    BuildDirector(*director, track);

    // The view sits on the parent, so hiding the director does not hide it.
    const auto view = intro.Add<CinematicStateView>();
    view->CinematicDirector = director->Get<Timeline>();
    view->CinematicDirector->Ended.Subscribe(view, &CinematicStateView::TimelineCinematicEnded);
}

}  // namespace tandor
