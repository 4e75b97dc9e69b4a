#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/base/task.h"
#include "platform/engine/content/catalogue.h"
#include "platform/engine/storage/file_cache.h"

namespace tandor {

/// Gets the catalogue and the bundles from the content server, and keeps the bundles in the cache.
class BundleStore : public Tracked {
public:
    void SetAddress(std::string url);
    void MountServedFolder(const std::string& folder);

    /// Callers that overlap share one request.
    Task<> FetchCatalogue();
    /// Empty until it has been fetched, and the same from then on.
    const std::vector<Bundle>& Bundles() const;

    /// Mounts the bundle if the cache has it intact, and says whether it is mounted.
    bool TryMount(const Bundle& bundle);
    /// Callers that overlap share one request.
    Task<> Download(const Bundle& bundle);
    std::int64_t ReceivedBytes(const Bundle& bundle) const;

private:
    struct Transfer {
        Task<> task;
        std::int64_t receivedBytes = 0;
    };

    Task<> RequestCatalogue();
    Task<> RequestBundle(const Bundle* bundle);
    void Mount(const Bundle& bundle, const std::string& path);
    static FileCache Cache() { return FileCache("content"); }

    std::string _address;
    std::optional<Catalogue> _catalogue;
    Task<> _catalogueRequest;
    /// Both by bundle name.
    std::map<std::string, Transfer> _transfers;
    std::set<std::string> _mounted;
    /// By hash: the cached bundles that were found damaged and have been reported.
    std::set<std::string> _reportedDamage;
};

}  // namespace tandor
