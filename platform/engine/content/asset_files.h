#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/json.h"

namespace tandor {

struct Bundle;

/// An asset that is missing or cannot be read.
class AssetError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The files that ship with the client and those of the mounted bundles, by their path below assets/, such as
/// "art/ui/logo.svg". A path is only ever looked up in the list of known files, so any text is safe to pass.
class AssetFiles {
public:
    /// Throws AssetError.
    static std::string Read(std::string_view path);
    /// None when there is no such asset.
    static std::optional<std::string> TryRead(std::string_view path);
    static bool Exists(std::string_view path);

    /// Reads a record strictly. Throws AssetError, or a JsonError that names the file and the field at fault.
    template <class T>
    static T ReadRecord(std::string_view path) {
        return ReadStrictJson<T>(Read(path), path);
    }

    /// The whole paths of the assets in and below a folder, sorted.
    static std::vector<std::string> List(std::string_view folder);

    /// Adds the files of a bundle that lies at `bundlePath` on the device, for the rest of the run. They stay on disk
    /// until they are read.
    static void Mount(const Bundle& bundle, const std::string& bundlePath);
    /// Adds the files below a folder of the device, which hide earlier ones with the same path.
    static void MountFolder(const std::string& folder);
};

}  // namespace tandor
