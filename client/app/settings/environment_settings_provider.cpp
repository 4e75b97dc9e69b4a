/*
 * Chooses the backend environment during construction: it loads the container, takes a kind from
 * the build's text asset, and copies the matching record into the current settings and the
 * services. If the container asset is missing, construction still succeeds, and the getters that
 * go through Current() throw when they are first used.
 */
#include "client/app/settings/environment_settings_provider.h"

#include "platform/base/log.h"
#include "platform/engine/content/asset_files.h"

namespace tandor {
namespace {

EnvironmentKind ParseEnvironment(const std::string& text) {
    Log::Info("[EnvironmentSettingsProviderv] GetEnvironment - textAsset.text:{0}", text);
    // Trimming and upper-casing let a file that holds "dev" and a line break select `DEV`. A name
    // that matches no kind is logged and becomes `INT`.
    const auto named = EnumFromName<EnvironmentKind>(ToUpper(Trim(text)));
    const EnvironmentKind kind = named.value_or(EnvironmentKind::INT);
    Log::Info("[EnvironmentSettingsProvider] GetEnvironment - parse succeed?: {0} - new env :{1}", named.has_value(),
              kind);
    return kind;
}

}  // namespace

EnvironmentSettingsProvider::EnvironmentSettingsProvider() {
    std::optional<EnvironmentConfigsContainer> container = EnvironmentConfigsContainer::Load();
    if (!container) {
        Log::Error("[EnvironmentSettingsProvider] ERROR = settings is null");
        return;
    }
    // Has to be stored before SetEnvironment runs, because the record is looked up in it.
    _configsContainer = *std::move(container);
    SetEnvironment(GetEnvironment());
}

EnvironmentKind EnvironmentSettingsProvider::GetEnvironment() {
    try {
        if (const auto text = AssetFiles::TryRead(Format("settings/{0}.txt", BUILD_ENVIRONMENT_FILE))) {
            return ParseEnvironment(*text);
        }
        Log::Info("[EnvironmentSettingsProvider] GetEnvironment - asset build_env is null!! ");
        Log::Error(
            "[EnvironmentSettingsProvider]::ConfigureEnvironment()::No ENV symbol was detected in this build, "
            "fallback to int");
    } catch (const std::exception& error) {
        // A failure to read the asset does not leave this method; it ends in `INT`, like a missing
        // asset.
        Log::Info("{0}", error.what());
        Log::Error("[EnvironmentSettingsProvider]::ConfigureEnvironment()::Error while parsing... Setting env to INT.");
    }
    return EnvironmentKind::INT;
}

void EnvironmentSettingsProvider::SetEnvironment(EnvironmentKind kind) {
    // Looked up first, so a kind without a record throws before either member has changed.
    const BuiltInEnvironment& environment = _configsContainer.GetSettings(kind);
    // The casts split the record into its two bases, and each is copied. The overload that takes
    // an EnvironmentConfig can therefore replace this half while the services stay as the build
    // set them.
    _currentSettings = static_cast<const EnvironmentConfig&>(environment);
    _services = static_cast<const OutsideServices&>(environment);
}

const EnvironmentConfig& EnvironmentSettingsProvider::Current() const {
    if (!_currentSettings) throw AssetError(Format("{0} is missing.", EnvironmentConfigsContainer::ASSET));
    return *_currentSettings;
}

}  // namespace tandor
