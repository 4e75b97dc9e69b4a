/*
 * Loads pictures by address and shares one texture among the handles that use the same address. A
 * request first looks for a texture in use, then for a load that is still running, and only then
 * starts a load, which tries the disk cache before the network. Two tables carry this state: weak
 * references to textures, and running loads. A failed download comes back as a default result,
 * which ends as an empty handle.
 */
#include "client/content/avatars/avatar_download_manager.h"

#include <map>

#include "client/app/images/image_cache_service.h"
#include "client/app/service_locator.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "platform/base/run_local.h"
#include "platform/engine/http/http.h"

namespace tandor {

// Handles own this through shared pointers and the table holds just a weak one, so the destructor
// runs when the last owner lets go. Copying is deleted, as a copy would report an unloading of its
// own.
class TextureReference {
public:
    TextureReference(std::string url, gfx::Texture loaded) : texture(std::move(loaded)), _url(std::move(url)) {}
    TextureReference(const TextureReference&) = delete;
    ~TextureReference() { Log::Info("Unloading texture: '{0}' because there are no more references to it.", _url); }

    const gfx::Texture texture;

private:
    std::string _url;
};

namespace {

using ImageDownloadResult = AvatarDownloadManager::ImageDownloadResult;

// Weak, so that an entry here does not keep its texture alive.
RunLocal<std::map<std::string, std::weak_ptr<const TextureReference>>> textureReferences;
RunLocal<std::map<std::string, Task<ImageDownloadResult>>> runningLoads;

std::shared_ptr<const TextureReference> FindReference(const std::string& url) {
    // Expired entries are swept on every lookup, for all addresses, which keeps the table from
    // growing with pictures no longer shown.
    std::erase_if(*textureReferences, [](const auto& entry) { return entry.second.expired(); });
    return textureReferences->contains(url) ? textureReferences->at(url).lock() : nullptr;
}

Task<ImageDownloadResult> JoinOrStartLoad(const std::string& url) {
    // Finished loads go first, so that a request joins a load only while it runs, and an address
    // that failed before gets a new attempt.
    std::erase_if(*runningLoads, [](const auto& entry) { return entry.second.IsDone(); });
    if (!runningLoads->contains(url)) runningLoads->emplace(url, AvatarDownloadManager::LoadTexture(url));
    return runningLoads->at(url);
}

ImageDownloadResult Loaded(const gfx::Picture& picture) {
    return {.Success = true, .Texture = gfx::Texture(picture, {.mipmaps = true})};
}

Task<ImageDownloadResult> Download(std::string url) {
    const HttpResponse response = co_await Http::Send({.url = url});
    // An unsuccessful response ends here, while an exception from sending or decoding is caught in
    // GetTexture. The caller gets a result without success either way.
    if (!response.Succeeded()) {
        Log::Error("[AvatarDownloadManager] GetTexture() error: {0} -> DownloadHandler error: {1}", response.error,
                   response.outcome);
        co_return ImageDownloadResult();
    }

    const gfx::Picture picture = gfx::Picture::Decode(response.body);
    Log::Info("[AvatarDownloadManager] GetTexture() downloaded: {0}", url);
    // Reached only when decoding has not thrown, so a body that makes it throw is not cached.
    ImageCacheService::SaveTexture(url, picture);
    co_return Loaded(picture);
}

}  // namespace

gfx::Texture AvatarDownloadManager::TextureHandle::Texture() const {
    return _reference ? _reference->texture : gfx::Texture();
}

Task<AvatarDownloadManager::TextureHandle> AvatarDownloadManager::LoadTextureWithReference(std::string url) {
    if (auto inUse = FindReference(url)) co_return TextureHandle(inUse);

    const ImageDownloadResult result = co_await JoinOrStartLoad(url);
    // The wait is over, so the entry is dropped now instead of staying until the next request
    // sweeps the table.
    runningLoads->erase(url);
    if (!result.Success) co_return TextureHandle();

    // Another waiter on the same load may have been first.
    auto reference = FindReference(url);
    if (!reference) reference = std::make_shared<const TextureReference>(url, result.Texture);
    (*textureReferences)[url] = reference;
    co_return TextureHandle(reference);
}

Task<ImageDownloadResult> AvatarDownloadManager::LoadTexture(std::string url) {
    // These two ids are looked up in the sprite database, so neither the disk cache nor the
    // network is tried for them.
    if (url != SpriteDatabaseManager::WHITE_MASK_ID && url != SpriteDatabaseManager::PIM_IMAGE) {
        co_return co_await GetTexture(url);
    }
    co_return ImageDownloadResult{
        .Success = true, .IsLocalAsset = true, .Texture = SpriteDatabaseManager::FindTexture(url)};
}

Task<ImageDownloadResult> AvatarDownloadManager::GetTexture(std::string url) {
    // Written before the cache is tried, so this line alone does not show that a request was sent.
    Log::Info("[AvatarDownloadManager] GetTexture() downloading: {0}", url);
    if (const auto cached = ImageCacheService::LoadTexture(url)) co_return Loaded(*cached);

    try {
        co_return co_await Download(url);
    } catch (const std::exception& error) {
        Log::Error("failed to load {0} with error {1}", url, error.what());
        co_return ImageDownloadResult();
    }
}

}  // namespace tandor
