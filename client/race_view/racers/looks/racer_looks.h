#pragma once

#include <string_view>

#include "client/kit/theme.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/render/material/material.h"

namespace tandor {

class Animator;
class EntityViewUpdater;

/// Models are 7 units tall, which this brings to a height that suits the lanes.
inline constexpr float RACER_SCALE = 0.8f;

/// Lit like any model; as "_Ghost" goes from 0 to 1 it turns into a see-through hologram.
const gfx::Shading& RacerShading();

/// The colour of the local player's built-in avatar.
inline constexpr Color PLAYER_ACCENT = theme::Cyan;

/// Builds a built-in avatar, "pim" or "basic", with the children "Body", "Eyes" and "Halo".
void BuildAvatarModel(Object& root, std::string_view avatarId);
/// The same in a racer's colour, as the race shows it.
void BuildAvatarModel(Object& root, std::string_view avatarId, Color accent);

/// Every pose of a racer, for any model on the racers' skeleton.
void AddRacerStates(Animator& animator);

/// Gives a race scene its racers' views, their materials and their effects.
void AddRacers(Object& scene, EntityViewUpdater& views, gfx::Material fog);

/// Offers the base, the parts and the materials of owned racers to the content system.
void RegisterDrivonContent();

}  // namespace tandor
