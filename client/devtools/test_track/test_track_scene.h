#pragma once

#include "platform/engine/objects/object.h"

namespace tandor {

/// A single-player race on the test track, with the card, slot and debug panels over it. It calls no backend.
void BuildTestTrackScene(Object& scene);

/// The tool scene that fetches the test track and then becomes that race.
void BuildTestTrackLoaderScene(Object& scene);

}  // namespace tandor
