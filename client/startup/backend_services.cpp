/*
 * Creates the backend service with its helpers on one object, and registers it in the service
 * locator. The two steps are separate, so that the service can be built with the scene and
 * registered later in the startup order.
 */
#include "client/startup/backend_services.h"

#include "client/app/account/interaction.h"
#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "client/backend/rest_api_services_manager.h"
#include "platform/base/text.h"

namespace tandor {

Ref<BEServicesManager> AddBackendServices(Object& scene) {
    const auto backend = scene.AddChild(ClassName(typeid(BEServicesManager)))->Add<BEServicesManager>();
    Object& object = backend->GetObject();
    backend->restApiServicesManager = object.Add<RestApiServicesManager>();
    backend->mobileInteraction = object.Add<MobileInteraction>();
    backend->browserInteraction = object.Add<BrowserInteraction>();
    return backend;
}

void RegisterBackendServices(Ref<BEServicesManager> backend) {
    ServiceLocator::Register(backend);
    // The empty entry is already made; the lines below dereference the service.
    if (!backend) return;
    // One object stands behind all these entries, so callers can ask for the narrow interface they
    // use.
    ServiceLocator::RegisterAs<BackendCaches>(*backend);
    ServiceLocator::RegisterAs<BrowserPages>(*backend);
    ServiceLocator::RegisterAs<CompetitionBackend>(*backend);
    ServiceLocator::RegisterAs<LiveEventBackend>(*backend);
    ServiceLocator::RegisterAs<RaceBackend>(*backend);
    ServiceLocator::RegisterAs<RewardsBackend>(*backend);
    ServiceLocator::RegisterAs<TournamentBackend>(*backend);
}

}  // namespace tandor
