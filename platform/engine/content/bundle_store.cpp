/*
 * Brings bundles from the content server into the cache and makes their files known to
 * `AssetFiles`. The catalogue comes first, by `FetchCatalogue` or `MountServedFolder`, and is set
 * once. `TryMount` then uses a cached bundle and `Download` requests one, and both compare size
 * and hash before they mount. Running requests are kept as tasks, so that later callers can join
 * them.
 */
#include "platform/engine/content/bundle_store.h"

#include <algorithm>
#include <system_error>

#include "platform/base/crypto.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/engine/content/asset_files.h"
#include "platform/engine/content/content.h"
#include "platform/engine/http/http.h"

namespace tandor {
namespace {

constexpr std::int64_t MAX_BUNDLE_BYTES = 1'000'000'000;
constexpr std::size_t SHA256_BYTES = 32;
/// A download may take its usual time-out, and then as long as it would at this speed.
constexpr double SLOWEST_BYTES_PER_SECOND = 20'000;

// A hash must be 64 hex digits, as text that is not hex counts as 0 bytes. Each size is checked
// before the sum, since -5 and 10 would pass as 5 and upset the offsets of the mounted files.
bool IsPlausible(const Bundle& bundle) {
    const auto hasPlausibleSize = [](const BundledFile& file) {
        return 0 <= file.size && file.size <= MAX_BUNDLE_BYTES;
    };
    return FromHex(bundle.sha256).value_or("").size() == SHA256_BYTES &&
           std::ranges::all_of(bundle.files, hasPlausibleSize) && bundle.Size() <= MAX_BUNDLE_BYTES;
}

Catalogue ParseCatalogue(std::string_view text) {
    try {
        auto catalogue = ReadJson<Catalogue>(text);
        // Thrown as a `JsonError` so that the handler below reports it in the same way as text
        // that cannot be parsed.
        if (catalogue.bundles.empty()) throw JsonError("It lists no bundle");
        if (!std::ranges::all_of(catalogue.bundles, IsPlausible)) throw JsonError("A hash or a size is impossible");
        return catalogue;
    } catch (const JsonError& error) {
        throw ContentError(Format("The content catalogue is damaged: {0}", error.what()));
    }
}

/// None when the bytes are the bundle's, or else what is wrong with them.
std::optional<std::string> FaultOf(const Bundle& bundle, std::string_view bytes) {
    // The cheap comparison comes first and spares hashing bytes of the wrong length.
    if (std::ssize(bytes) != bundle.Size()) return Format("it holds {0} bytes, not {1}", bytes.size(), bundle.Size());
    if (ToHex(Sha256(bytes)) != bundle.sha256) return "it does not match its hash";
    return std::nullopt;
}

}  // namespace

void BundleStore::SetAddress(std::string url) {
    // File names are appended directly, hence the slash. An empty address stays empty, which
    // `RequestCatalogue` takes as not set.
    _address = url.empty() || url.ends_with('/') ? url : url + "/";
}

void BundleStore::MountServedFolder(const std::string& folder) {
    if (_catalogue) return;
    const auto text = ReadFile(folder + "/" + Catalogue::FILE_NAME);
    if (!text) throw ContentError("There is no content catalogue in " + folder);
    // With the catalogue set, `FetchCatalogue` returns at once and the server is not asked. The
    // bundles are then mounted where they lie, without the cache.
    _catalogue = ParseCatalogue(*text);
    for (const Bundle& bundle : Bundles()) Mount(bundle, folder + "/" + bundle.FileName());
}

Task<> BundleStore::FetchCatalogue() {
    if (_catalogue) return {};
    // A request that is done without having left a catalogue has failed, so a new one takes its
    // place. One still under way is shared.
    if (_catalogueRequest.IsDone()) _catalogueRequest = RequestCatalogue();
    return _catalogueRequest;
}

const std::vector<Bundle>& BundleStore::Bundles() const {
    static const std::vector<Bundle> none;
    return _catalogue ? _catalogue->bundles : none;
}

bool BundleStore::TryMount(const Bundle& bundle) {
    // A bundle without files has nothing to fetch, so it counts as mounted.
    if (bundle.files.empty() || _mounted.contains(bundle.name)) return true;
    try {
        const auto cached = Cache().Read(bundle.sha256);
        if (!cached) return false;
        if (const auto fault = FaultOf(bundle, *cached)) {
            // Each load looks at the cache again until the bundle has arrived anew; once is enough to say so.
            if (_reportedDamage.insert(bundle.sha256).second) {
                Log::Warning("The cached bundle '{0}' at {1} is damaged ({2}), and is fetched again", bundle.name,
                             Cache().PathOf(bundle.sha256), *fault);
            }
            return false;
        }
    } catch (const std::system_error& error) {
        // A cache that cannot be read is treated like a missing bundle, so the caller goes on to
        // download it.
        Log::Warning("The cached bundle '{0}' cannot be used: {1}", bundle.name, error.what());
        return false;
    }
    Mount(bundle, Cache().PathOf(bundle.sha256));
    return true;
}

// The request keeps a pointer to the bundle while it waits, so pass one from `Bundles()`, which
// stays put once the catalogue is set.
Task<> BundleStore::Download(const Bundle& bundle) {
    Transfer& transfer = _transfers[bundle.name];
    // Replacing the whole entry also sets the received bytes of a failed attempt back to 0.
    if (transfer.task.IsDone()) transfer = {RequestBundle(&bundle)};
    return transfer.task;
}

std::int64_t BundleStore::ReceivedBytes(const Bundle& bundle) const {
    const auto transfer = _transfers.find(bundle.name);
    return transfer == _transfers.end() ? 0 : transfer->second.receivedBytes;
}

Task<> BundleStore::RequestCatalogue() {
    if (_address.empty()) throw ContentError("The address of the content server is not set");
    const HttpResponse response = co_await Http::Send({.url = _address + Catalogue::FILE_NAME});
    if (!response.Succeeded()) throw ContentError("The content catalogue could not be downloaded: " + response.error);
    // `MountServedFolder` may have set a catalogue during the wait. Replacing it would leave
    // pointers to its bundles dangling.
    if (_catalogue) co_return;
    _catalogue = ParseCatalogue(response.body);

    std::vector<std::string> current;
    for (const Bundle& bundle : Bundles()) current.push_back(bundle.sha256);
    Cache().KeepOnly(current);
}

Task<> BundleStore::RequestBundle(const Bundle* bundle) {
    HttpRequest request{.url = _address + bundle->FileName(), .maxReplyBytes = bundle->Size()};
    // A bundle of 20 MB gets 1000 seconds on top of the usual time-out.
    request.timeoutSeconds += static_cast<double>(bundle->Size()) / SLOWEST_BYTES_PER_SECOND;
    // The count is replaced, not added to, so `bytes` is the total so far.
    const auto noteProgress = [this, bundle](std::int64_t bytes) { _transfers[bundle->name].receivedBytes = bytes; };
    const HttpResponse response = co_await Http::Send(request, {}, {*this, noteProgress});

    const auto failure = [bundle](std::string_view reason) {
        return ContentError(Format("The bundle '{0}' could not be downloaded: {1}", bundle->name, reason));
    };
    if (!response.Succeeded()) throw failure(response.error);
    if (FaultOf(*bundle, response.body)) throw failure("it does not match its hash");
    try {
        // `AssetFiles` reads from disk, so a bundle that cannot be written fails here although it
        // has arrived, and mounting has to wait for the write.
        Cache().Write(bundle->sha256, response.body);
    } catch (const std::system_error& error) {
        throw failure(error.what());
    }
    Mount(*bundle, Cache().PathOf(bundle->sha256));
}

void BundleStore::Mount(const Bundle& bundle, const std::string& path) {
    AssetFiles::Mount(bundle, path);
    _mounted.insert(bundle.name);
}

}  // namespace tandor
