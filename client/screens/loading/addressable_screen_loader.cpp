/*
 * Loads a screen's content by name, builds an inactive instance under the root and reports it
 * through Loaded; a throw on the way becomes FailedLoad, so callers listen to events instead of
 * catching.
 */
#include "client/screens/loading/addressable_screen_loader.h"

#include "platform/engine/content/content.h"

namespace tandor {

Task<> AddressableScreenLoader::LoadAsync(ScreenTypeId id) {
    try {
        Loaded.Raise(co_await Instantiate(id), id);
    } catch (const ContentError& error) {
        Log::Error(error.what());
        FailedLoad.Raise(id);
    } catch (...) {
        Log::Exception();
        FailedLoad.Raise(id);
    }
}

Task<> AddressableScreenLoader::UnloadAsync(Ref<IScreen> screen) {
    if (const Ref<Component> component = screen.As<Component>()) {
        component->GetObject().Destroy();
        // One type can have two instances when a cancelled load is followed by another, so an
        // unload lets go of a single held content and leaves the other's.
        if (const auto held = _loadedScreens.find(screen->Id()); held != _loadedScreens.end())
            _loadedScreens.erase(held);
    }
    return {};
}

Task<Ref<IScreen>> AddressableScreenLoader::Instantiate(ScreenTypeId id) {
    const std::optional<ScreenSettings> settings = _settingsProvider->Get(id);
    if (!settings) throw ContentError(Format("The screen {0} has no template.", id.Id));

    const LoadedContent content = co_await Content::Load(settings->Reference.Name);
    const Ref<Object> instance = content.Instantiate(*_root);
    instance->SetActive(false);
    _loadedScreens.emplace(id, content);
    co_return instance->Get<IScreen>();
}

}  // namespace tandor
