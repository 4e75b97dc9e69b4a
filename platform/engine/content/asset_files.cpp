/*
 * Maps asset paths to places on disk, either a whole file or a byte range within a bundle, and
 * reads the bytes anew on each request. The map starts with the shipped files, and the mount
 * functions add to it. A later entry replaces an earlier one with the same path.
 */
#include "platform/engine/content/asset_files.h"

#include <fstream>
#include <map>

#include "platform/base/files.h"
#include "platform/base/run_local.h"
#include "platform/engine/content/catalogue.h"

namespace tandor {
namespace {

/// Where an asset's bytes lie on the device.
struct Extent {
    std::string file;
    std::int64_t offset = 0;
    /// None for a whole file.
    std::optional<std::int64_t> size;
};

/// Every known asset, beginning with those that ship beside the program. Those do not change while it runs, so
/// they are listed once, however many runs a process holds.
struct AssetIndex {
    AssetIndex() {
        static const std::string shipped = ExecutableFolder() + "/../data";
        static const std::vector<std::string> files = ListFiles(shipped);
        Add(shipped, files);
    }

    void AddFolder(const std::string& folder) { Add(folder, ListFiles(folder)); }
    void Add(const std::string& folder, const std::vector<std::string>& files) {
        // No size is given, which makes `ReadExtent` read the whole file.
        for (const std::string& path : files) extents[path] = {folder + "/" + path};
    }

    std::map<std::string, Extent, std::less<>> extents;
};

RunLocal<AssetIndex> assets;

std::optional<std::string> ReadExtent(const Extent& extent) {
    if (!extent.size) return ReadFile(extent.file);
    std::string bytes(*extent.size, '\0');
    std::ifstream file(extent.file, std::ios::binary);
    // A file that does not open, or ends before the range does, fails the stream here, so a short
    // read never passes for the asset.
    if (!file.seekg(extent.offset).read(bytes.data(), *extent.size)) return std::nullopt;
    return bytes;
}

}  // namespace

std::string AssetFiles::Read(std::string_view path) {
    auto bytes = TryRead(path);
    if (!bytes) throw AssetError("The asset '" + std::string(path) + "' is neither shipped nor in a mounted bundle");
    return std::move(*bytes);
}

std::optional<std::string> AssetFiles::TryRead(std::string_view path) {
    const auto found = assets->extents.find(path);
    if (found == assets->extents.end()) return std::nullopt;
    auto bytes = ReadExtent(found->second);
    // Unlike an unknown path, a listed file that cannot be read is an error even for `TryRead`.
    if (!bytes) throw AssetError("The asset '" + found->first + "' cannot be read from " + found->second.file);
    return bytes;
}

bool AssetFiles::Exists(std::string_view path) {
    return assets->extents.contains(path);
}

std::vector<std::string> AssetFiles::List(std::string_view folder) {
    std::string prefix(folder);
    // The slash keeps "art" from matching "artwork/a.png". The map is sorted, so all matches
    // follow one another from `lower_bound` on. An empty folder lists everything.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';

    std::vector<std::string> paths;
    const auto& extents = assets->extents;
    for (auto it = extents.lower_bound(prefix); it != extents.end() && it->first.starts_with(prefix); ++it) {
        paths.push_back(it->first);
    }
    return paths;
}

void AssetFiles::Mount(const Bundle& bundle, const std::string& bundlePath) {
    // The catalogue gives no offsets, so they follow from the order of the files: sizes of 10 and
    // 5 lie at 0 and 10.
    std::int64_t offset = 0;
    for (const BundledFile& file : bundle.files) {
        assets->extents[file.path] = {bundlePath, offset, file.size};
        offset += file.size;
    }
}

void AssetFiles::MountFolder(const std::string& folder) {
    assets->AddFolder(folder);
}

}  // namespace tandor
