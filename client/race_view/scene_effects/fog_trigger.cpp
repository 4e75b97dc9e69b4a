/*
 * Watches a trigger volume for colliders with the player tag and blends two material colours over
 * several frames, one on the entering object and one on the track.
 */
#include "client/race_view/scene_effects/fog_trigger.h"

#include "platform/base/time.h"
#include "platform/engine/objects/object.h"

namespace tandor {

void FogTrigger::OnAttach() {
    GetObject().GetOrAdd<TriggerVolume>()->Entered.Subscribe(*this, &FogTrigger::OnEntered);
}

void FogTrigger::OnEntered(Ref<Collider> collider) {
    if (collider->GetObject().tag != PLAYER_TAG) return;

    // Blends still running would write the same properties as the new ones, so they end first.
    StopAllRoutines();
    if (const auto fog = collider->GetObject().Get<gfx::MeshRenderer>()) {
        StartRoutine(ChangeMaterialColor(fog->OwnMaterial(), fogColor, FOG_COLOR));
    }
    if (trackRenderer) StartRoutine(ChangeMaterialColor(trackRenderer->OwnMaterial(), trackColor, LINES_COLOR));
}

Routine FogTrigger::ChangeMaterialColor(gfx::Material material, Color target, std::string property) {
    // Starting from the present colour lets an interrupted blend turn without a jump. At a
    // lerpVelocity of 2, a blend takes half a second.
    const Color start = material.GetColor(property);
    for (float progress = 0; progress < 1; progress += Time::Delta() * lerpVelocity) {
        material.Set(property, Lerp(start, target, progress));
        co_await NextFrame();
    }
}

}  // namespace tandor
