#pragma once

#include <optional>
#include <string>

#include "client/screens/framework/screen_type_id.h"

namespace tandor {

/// Where a screen's template is found in the content system.
struct AssetReferenceScreen {
    ScreenTypeId ScreenId;

    /// The name of the screen's class, which is also the template's content key.
    std::string Name;
};

/// What the catalogue says of one screen.
struct ScreenSettings {
    AssetReferenceScreen Reference;
    /// Where the template lies among the content. The catalogue leaves it empty.
    std::string Path;
    std::string Name;
};

/// The catalogue as the framework sees it.
class IScreenSettingsProvider {
public:
    virtual ~IScreenSettingsProvider() = default;
    virtual std::optional<ScreenSettings> Get(ScreenTypeId id) const = 0;
};

/// Names screens after their entries in the catalogue.
class ScreenNameProvider : public Tracked, public IScreenNameProvider {
public:
    explicit ScreenNameProvider(Ref<const IScreenSettingsProvider> settingsProvider)
        : _settingsProvider(std::move(settingsProvider)) {}

    std::string GetName(ScreenTypeId type) const override {
        if (type == ScreenTypeId::None) return "None";
        const auto settings = _settingsProvider ? _settingsProvider->Get(type) : std::nullopt;
        return settings ? settings->Name : "Unknown";
    }

private:
    Ref<const IScreenSettingsProvider> _settingsProvider;
};

}  // namespace tandor
