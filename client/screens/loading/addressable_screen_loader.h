#pragma once

#include <map>

#include "client/screens/framework/screen.h"
#include "client/screens/loading/screen_settings_provider.h"
#include "platform/engine/content/loaded_content.h"

namespace tandor {

/// Builds screens from their templates in the content system, and holds their content while they exist.
class AddressableScreenLoader : public Tracked, public IScreenLoadingStrategy {
public:
    AddressableScreenLoader(Ref<const ScreenSettingsProvider> settingsProvider, Ref<Object> root)
        : _settingsProvider(std::move(settingsProvider)), _root(std::move(root)) {}

    Task<> LoadAsync(ScreenTypeId id) override;
    Task<> UnloadAsync(Ref<IScreen> screen) override;

private:
    Task<Ref<IScreen>> Instantiate(ScreenTypeId id);

    Ref<const ScreenSettingsProvider> _settingsProvider;
    Ref<Object> _root;
    std::multimap<ScreenTypeId, LoadedContent> _loadedScreens;
};

}  // namespace tandor
