#pragma once

#include <optional>
#include <string_view>

#include "platform/base/run_local.h"
#include "platform/engine/content/asset_files.h"

namespace tandor {

/// The one record of type `T`, read from `path` when a run first asks for it.
template <class T>
const T& SettingsAsset(std::string_view path) {
    static RunLocal<std::optional<T>> record;
    if (!*record) *record = AssetFiles::ReadRecord<T>(path);
    return **record;
}

}  // namespace tandor
