/*
 * Stores pictures in one folder under the profile's cache, each in a file whose name is computed
 * from its address alone. Saving, loading and the existence check all go through GetFilename, so
 * changing that rule orphans the files already on a device.
 */
#include "client/app/images/image_cache_service.h"

#include <cstring>
#include <filesystem>

#include "platform/base/crypto.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/engine/storage/profile.h"

namespace tandor {

std::string ImageCacheService::CacheDirectory() {
    return Profile::CacheFolder() + "/TextureCache";
}

std::string ImageCacheService::GetFilename(const std::string& url) {
    std::int32_t hash = 0;
    // The first four bytes of the digest, read in the machine's byte order, become a signed
    // number, so a name may start with a minus.
    std::memcpy(&hash, Sha256(url).data(), sizeof hash);
    return Format("{0}/{1}", CacheDirectory(), hash);
}

bool ImageCacheService::HasTexture(const std::string& url) {
    // With an error code the check does not throw on a file system error, and the answer is then
    // false.
    std::error_code ignored;
    return std::filesystem::exists(GetFilename(url), ignored);
}

std::optional<gfx::Picture> ImageCacheService::LoadTexture(const std::string& url) {
    try {
        if (const auto bytes = ReadFile(GetFilename(url))) return gfx::Picture::Decode(*bytes);
    } catch (const std::exception& error) {
        Log::Info("failed to load texture from cache {0}", error.what());
    }
    // Reached without a log line when ReadFile yields nothing, and after one when reading or
    // decoding throws.
    return std::nullopt;
}

bool ImageCacheService::SaveTexture(const std::string& url, const gfx::Picture& picture) {
    try {
        WriteFileAtomically(GetFilename(url), picture.EncodePng());
        return true;
    } catch (const std::exception& error) {
        Log::Info("failed to save texture to cache {0}", error.what());
        return false;
    }
}

}  // namespace tandor
