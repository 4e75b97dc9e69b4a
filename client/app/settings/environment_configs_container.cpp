/*
 * Loads the environment records of the build and, if an overlay path is set, merges that device
 * file into the `DEV` records on the way. The path is shared by the whole run and read during
 * loading, so SetOverlayFile has to come before Load to have an effect. GetSettings then finds a
 * record by its kind.
 */
#include "client/app/settings/environment_configs_container.h"

#include <algorithm>

#include "platform/base/files.h"
#include "platform/base/run_local.h"
#include "platform/base/text.h"
#include "platform/engine/content/asset_files.h"

namespace tandor {
namespace {

RunLocal<std::string> overlayFile;

void ApplyOverlay(const std::string& path, BuiltInEnvironment& environment) {
    const std::optional<std::string> text = ReadFile(path);
    // An overlay that was asked for but cannot be read stops the load, instead of leaving the
    // `DEV` record quietly unchanged.
    if (!text) throw AssetError(path + ": there is no such file");
    try {
        ReadJsonInto(Json::Parse(*text), environment, JsonReading::Strict);
    } catch (const JsonError& error) {
        // Puts the path in front, so that the message tells an error in the overlay from one in
        // the asset.
        throw JsonError(path + ": " + error.what());
    }
}

}  // namespace

std::optional<EnvironmentConfigsContainer> EnvironmentConfigsContainer::Load() {
    if (!AssetFiles::Exists(ASSET)) return std::nullopt;

    auto container = AssetFiles::ReadRecord<EnvironmentConfigsContainer>(ASSET);
    for (BuiltInEnvironment& environment : container.environmentConfigs) {
        if (environment.Environment == EnvironmentKind::DEV && !overlayFile->empty()) {
            ApplyOverlay(*overlayFile, environment);
        }
    }
    return container;
}

void EnvironmentConfigsContainer::SetOverlayFile(std::string path) {
    *overlayFile = std::move(path);
}

// The reference points into this container's vector, so it must not outlive the container or a
// change to the list.
const BuiltInEnvironment& EnvironmentConfigsContainer::GetSettings(EnvironmentKind kind) const {
    const auto found = std::ranges::find(environmentConfigs, kind, &EnvironmentConfig::Environment);
    if (found == environmentConfigs.end()) {
        throw AssetError(Format("{0}: environmentConfigs has no record for {1}", ASSET, kind));
    }
    return *found;
}

}  // namespace tandor
