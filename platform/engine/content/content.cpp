/*
 * Finds the bundles behind keys and labels, gets those that are missing, and hands out the items
 * made from them. `Load` and `Download` go through `DownloadBundles`, which waits for the
 * catalogue, gathers the bundles with all that they need, mounts the cached ones and downloads the
 * rest. The registry and the store are shared by all operations of a run. Bundle lists hold
 * pointers into the store's catalogue, so they are filled only after it has been fetched.
 */
#include "platform/engine/content/content.h"

#include <algorithm>
#include <map>

#include "platform/base/run_local.h"
#include "platform/engine/content/asset_files.h"
#include "platform/engine/content/bundle_store.h"

namespace tandor {
namespace {

using Names = std::vector<std::string>;
using BundleList = std::vector<const Bundle*>;

struct Registration {
    Template build;
    Names bundles;
};

RunLocal<std::map<std::string, Registration>> registry;
RunLocal<BundleStore> store;

template <class List, class Item>
bool Lists(const List& list, const Item& item) {
    return std::ranges::find(list, item) != list.end();
}

Names KeysOf(const Bundle& bundle) {
    Names keys = bundle.keys;
    for (const BundledFile& file : bundle.files) {
        if (!file.key.empty()) keys.push_back(file.key);
    }
    return keys;
}

const BundledFile* FindFile(const Bundle& bundle, const std::string& key) {
    const auto file = std::ranges::find(bundle.files, key, &BundledFile::key);
    // Files without an item have an empty key, so an empty `key` would otherwise find the first of
    // them.
    return key.empty() || file == bundle.files.end() ? nullptr : &*file;
}

bool HasKey(const Bundle& bundle, const std::string& key) {
    return Lists(bundle.keys, key) || FindFile(bundle, key);
}

/// Adds the bundle with this name, and in turn those that it needs.
void AddBundle(BundleList& list, const std::string& name) {
    const auto bundle = std::ranges::find(store->Bundles(), name, &Bundle::name);
    if (bundle == store->Bundles().end()) throw ContentError("The content catalogue has no bundle '" + name + "'");
    // Also ends circles. If A needs B and B needs A, the second visit to A stops here, because A
    // was listed before its needs were followed.
    if (Lists(list, &*bundle)) return;
    list.push_back(&*bundle);
    for (const std::string& needed : bundle->needs) AddBundle(list, needed);
}

void AddBundlesFor(BundleList& list, const std::string& name) {
    // A registered name is known even if it needs no bundle. Only one that is neither registered
    // nor in the catalogue as a key or label fails.
    bool known = registry->contains(name);
    if (known) {
        for (const std::string& needed : registry->at(name).bundles) AddBundle(list, needed);
    }
    for (const Bundle& bundle : store->Bundles()) {
        if (!Lists(bundle.labels, name) && !HasKey(bundle, name)) continue;
        AddBundle(list, bundle.name);
        known = true;
    }
    if (!known) throw ContentError("There is no content with the key or label '" + name + "'");
}

// Takes the names by value, as the coroutine still reads them after the wait, when a caller's list
// may be gone.
Task<BundleList> FindMissingBundles(Names names) {
    co_await store->FetchCatalogue();
    BundleList list;
    for (const std::string& name : names) AddBundlesFor(list, name);
    // This does more than filter: each bundle that the cache has intact is mounted here.
    // `DownloadSize` therefore mounts bundles too.
    std::erase_if(list, [](const Bundle* bundle) { return store->TryMount(*bundle); });
    co_return list;
}

std::int64_t TotalSize(const BundleList& list) {
    std::int64_t bytes = 0;
    for (const Bundle* bundle : list) bytes += bundle->Size();
    return bytes;
}

/// Tells how much of some bundles has arrived. The list is filled once it is known which are missing.
struct Progress {
    // With bundles of 300 and 100 bytes and 200 received, this gives 0.5. The divisor is at least
    // 1, so an empty list gives 0 instead of a division by zero.
    float operator()() const {
        std::int64_t received = 0;
        for (const Bundle* bundle : *bundles) received += store->ReceivedBytes(*bundle);
        return static_cast<float>(received) / static_cast<float>(std::max<std::int64_t>(TotalSize(*bundles), 1));
    }

    // Shared between copies, so the list that the coroutine fills is the one that the operation's
    // `Fraction` reads.
    std::shared_ptr<BundleList> bundles = std::make_shared<BundleList>();
};

Task<> DownloadBundles(Names names, Progress progress) {
    *progress.bundles = co_await FindMissingBundles(std::move(names));
    std::vector<Task<>> downloads;
    // All requests start before the wait, so they run side by side. A bundle that another
    // operation is already fetching joins that request.
    for (const Bundle* bundle : *progress.bundles) downloads.push_back(store->Download(*bundle));
    co_await WhenAll(std::move(downloads));
}

// Before the catalogue has arrived there are no bundles to search, so the registration alone
// decides.
bool IsSelfContained(const std::string& key) {
    return registry->contains(key) && registry->at(key).bundles.empty() &&
           std::ranges::none_of(store->Bundles(), [&key](const Bundle& bundle) { return HasKey(bundle, key); });
}

Task<LoadedContent> LoadItem(std::string key, Progress progress) {
    // The popups that tell of a missing connection must load without one, so they cannot wait for the catalogue.
    if (!IsSelfContained(key)) co_await DownloadBundles({key}, progress);

    // Registered items come first, so a template hides a catalogue file with the same key.
    if (registry->contains(key)) co_return LoadedContent(key, registry->at(key).build);
    for (const Bundle& bundle : store->Bundles()) {
        if (const BundledFile* file = FindFile(bundle, key)) co_return LoadedContent(key, AssetFiles::Read(file->path));
    }
    // Reached when the catalogue knows the name only as a label, or as a key of a scene or
    // template that is not registered here.
    throw ContentError("This version of the game cannot build the content '" + key + "'");
}

}  // namespace

// Registering a key again replaces its template and its bundles.
void Content::Register(std::string key, Template build, std::vector<std::string> bundles) {
    (*registry)[std::move(key)] = {std::move(build), std::move(bundles)};
}

void Content::SetAddress(std::string url) {
    store->SetAddress(std::move(url));
}

void Content::MountServedFolder(const std::string& folder) {
    store->MountServedFolder(folder);
}

Task<> Content::Initialize() {
    co_await store->FetchCatalogue();
}

Task<std::vector<std::string>> Content::Locate(std::vector<std::string> names) {
    co_await store->FetchCatalogue();
    Names keys;
    const auto add = [&keys](const std::string& key) {
        // Drops repeats but keeps the order in which keys are first found, by name and then by
        // bundle.
        if (!Lists(keys, key)) keys.push_back(key);
    };
    for (const std::string& name : names) {
        if (registry->contains(name)) add(name);
        for (const Bundle& bundle : store->Bundles()) {
            if (HasKey(bundle, name)) add(name);
            if (Lists(bundle.labels, name)) std::ranges::for_each(KeysOf(bundle), add);
        }
    }
    co_return keys;
}

Task<std::int64_t> Content::DownloadSize(std::vector<std::string> names) {
    // Bundles reached through several names are listed once, so their bytes are not counted twice.
    co_return TotalSize(co_await FindMissingBundles(std::move(names)));
}

ContentOperation<> Content::Download(std::vector<std::string> names) {
    const Progress progress;
    return {DownloadBundles(std::move(names), progress), progress};
}

ContentOperation<LoadedContent> Content::Load(std::string key) {
    const Progress progress;
    return {LoadItem(std::move(key), progress), progress};
}

}  // namespace tandor
