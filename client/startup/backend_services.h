#pragma once

#include "platform/engine/objects/object.h"

namespace tandor {

class BEServicesManager;

/// The service over the backend on an object of its own, which is named after it, with the REST clients and the
/// device's interaction that it works through.
Ref<BEServicesManager> AddBackendServices(Object& scene);

/// Registers the service, and beside it its caches and its pages, for those that only read the one or open the other.
/// An empty one leaves an empty entry for the service alone.
void RegisterBackendServices(Ref<BEServicesManager> backend);

}  // namespace tandor
