#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/task.h"
#include "platform/engine/content/loaded_content.h"

namespace tandor {

/// An unknown key, or a catalogue or bundle that did not arrive intact.
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A task of the content system that can tell how far its downloads are.
template <class T = void>
class ContentOperation : public Task<T> {
public:
    ContentOperation(Task<T> task, std::function<float()> fraction)
        : Task<T>(std::move(task)), _fraction(std::move(fraction)) {}

    /// From 0 to 1, by bytes.
    float Fraction() const { return this->HasSucceeded() ? 1 : _fraction(); }

private:
    std::function<float()> _fraction;
};

/// Items by key, and the bundles of the content server that they are made from (see docs/content.md).
///
/// An item is a template or scene that the code registers, or a file that the catalogue lists. A `name` below is a key
/// or a label. Each operation fetches the catalogue first if it needs it, and fails with a ContentError.
class Content {
public:
    /// Offers a template or scene under a key. It needs the named bundles, and the one that the catalogue lists the key
    /// in. One that names no bundles does not wait for the catalogue, so it loads even without a connection.
    static void Register(std::string key, Template build, std::vector<std::string> bundles = {});

    /// Where the catalogue and the bundles are served.
    static void SetAddress(std::string url);
    /// Takes the catalogue and all bundles from a folder of the device instead, and mounts them.
    static void MountServedFolder(const std::string& folder);

    /// Fetches the catalogue, once. After a failure the next call tries again.
    static Task<> Initialize();

    /// The keys of the items that the names stand for, each once. Unknown names add nothing.
    static Task<std::vector<std::string>> Locate(std::vector<std::string> names);

    /// The bytes that `Download` would fetch: 0 once everything is cached.
    static Task<std::int64_t> DownloadSize(std::vector<std::string> names);

    /// Brings the bundles onto the device. From then on AssetFiles has their files.
    static ContentOperation<> Download(std::vector<std::string> names);

    /// Downloads what the item needs. Nothing is built until the result is instantiated or activated.
    static ContentOperation<LoadedContent> Load(std::string key);
};

}  // namespace tandor
