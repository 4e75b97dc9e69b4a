/*
 * Keeps one entry per exact service type in a shared registry and implements the untyped half of
 * the locator. The templates in the header pass a type_info here and cast the stored any back to
 * the typed reference. Registration keeps the first service that is present, and removal either
 * leaves a component's object alone or destroys it.
 */
#include "client/app/service_locator.h"

#include <map>
#include <typeindex>
#include <utility>

#include "platform/base/run_local.h"
#include "platform/engine/objects/scenes.h"

namespace tandor {
namespace {

std::string NotRegistered(const std::type_info& type) {
    return Format("No service of type [{0}] was registered into the ServiceLocator.", ClassName(type));
}

}  // namespace

// Holds the entries, and drops those without a service whenever a scene has been unloaded.
class ServiceLocator::Registry : public Tracked {
public:
    Registry() { Scenes::Unloaded().Subscribe(*this, &Registry::PurgeEmptyEntries); }

    std::map<std::type_index, Entry> services;

private:
    void PurgeEmptyEntries() {
        std::erase_if(services, [](const auto& entry) { return entry.second.IsEmpty(); });
    }
};

ServiceLocator::Registry& ServiceLocator::TheRegistry() {
    static RunLocal<Registry> registry;
    return *registry;
}

// The service already present wins, and a component that loses has its whole object destroyed, not
// just itself. This is why Replace unregisters the old entry before it registers the new one.
void ServiceLocator::Add(const std::type_info& type, Entry entry) {
    const Entry* existing = Find(type);
    if (existing && !existing->IsEmpty()) {
        Log::Warning("A service of type [{0}] is already registered!", ClassName(type));
        if (const auto newcomer = entry.service.As<Component>()) {
            Log::Warning("Destroying instance");
            newcomer->GetObject().Destroy();
        }
        return;
    }

    if (existing) Log::Warning("A service of type [{0}] is overriden, as it is null.", ClassName(type));
    // Assignment through the index covers both cases: it adds a new entry or overwrites an empty
    // one.
    TheRegistry().services[type] = std::move(entry);
}

const ServiceLocator::Entry* ServiceLocator::Find(const std::type_info& type) {
    const auto& services = TheRegistry().services;
    const auto found = services.find(type);
    return found == services.end() ? nullptr : &found->second;
}

const ServiceLocator::Entry* ServiceLocator::FindOrWarn(const std::type_info& type) {
    const Entry* entry = Find(type);
    if (!entry) Log::Warning(NotRegistered(type));
    return entry;
}

// Backs Get, where absence is an error, while FindOrWarn lets TryOnService carry on with a
// warning.
const ServiceLocator::Entry& ServiceLocator::Require(const std::type_info& type) {
    if (const Entry* entry = Find(type)) return *entry;
    throw NullReference(NotRegistered(type));
}

void ServiceLocator::Remove(const std::type_info& type) {
    // The entry is moved out of the map before it is released. A service destructor that runs here
    // and calls the locator therefore meets a map that no longer lists it.
    const auto removed = TheRegistry().services.extract(type);
}

void ServiceLocator::Clear() {
    // Empties the map first and releases the services afterwards, for the same reason as in
    // Remove.
    const auto removed = std::exchange(TheRegistry().services, {});
}

void ServiceLocator::RemoveAndDestroy(const std::type_info& type) {
    const Entry* entry = Find(type);
    // A plain service is no Component, so the cast gives null and only the entry goes. Remove also
    // copes with a type that was not registered.
    if (const auto component = entry ? entry->service.As<Component>() : nullptr) component->GetObject().Destroy();
    Remove(type);
}

}  // namespace tandor
