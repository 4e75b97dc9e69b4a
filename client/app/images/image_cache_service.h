#pragma once

#include <optional>
#include <string>

#include "platform/engine/render/picture.h"

namespace tandor {

/// Keeps downloaded pictures on the device as PNG files. A failure is logged, and only costs a download.
class ImageCacheService {
public:
    static std::string CacheDirectory();

    /// The path of the address's cache file.
    static std::string GetFilename(const std::string& url);
    static bool HasTexture(const std::string& url);

    static std::optional<gfx::Picture> LoadTexture(const std::string& url);
    static bool SaveTexture(const std::string& url, const gfx::Picture& picture);
};

}  // namespace tandor
