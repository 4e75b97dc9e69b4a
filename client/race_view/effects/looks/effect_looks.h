#pragma once

#include <string_view>

#include "client/race_view/effects/vfx.h"
#include "client/race_view/effects/vfx_database.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/particles/particles.h"

namespace tandor {

/// An effect for every id that the cards and the racer views name; docs/content.md describes them.
VFXDatabase ShippedEffects();

namespace effect_looks {

/// The middle of a racer's body.
inline constexpr Vec3 BODY{0, 3.3f, 0};

/// Those that play once, and those that stay until they are ended.
std::vector<VFXItem> Bursts();
std::vector<VFXItem> States();
/// Those that are cut to fit one avatar, with the suffix that its ids take.
std::vector<VFXItem> Fitted(const std::string& avatarId, const std::string& suffix);

/// Makes the object an effect, with a sound source.
template <class Kind = VFX>
Kind& Begin(Object& root) {
    root.Add<AudioSource>()->positional = true;
    return *root.Add<Kind>();
}

/// An effect that needs no behaviour of its own.
VFXItem Plain(std::string id, Template look);

void Emit(Object& root, Vec3 position, ParticleStyle style);
void Sparks(Object& root, int count, float speed, Color color);
void Flash(Object& root, float size, Color color, Vec3 position = BODY);

/// A model of racers/effects, with the clip that moves its nodes. The first is hidden when its time is up; the second
/// goes round for ever, and with no period suits curves that are functions.
Clip& PlayModel(Object& root, std::string_view name, float seconds);
Clip& LoopModel(Object& root, std::string_view name, float periodSeconds = 0);

}  // namespace effect_looks

}  // namespace tandor
