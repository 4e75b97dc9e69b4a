#pragma once

#include "platform/engine/objects/object.h"

namespace tandor {

class TandorScreenManager;

/// The screen manager on an object of its own, which is named after it, with the catalogue of every screen.
Ref<TandorScreenManager> AddScreenManager(Object& scene);

/// Readies the screen manager and registers it. An empty one is left out.
void RegisterScreenManager(Ref<TandorScreenManager> screenManager);

}  // namespace tandor
