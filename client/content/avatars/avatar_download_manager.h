#pragma once

#include <memory>
#include <string>

#include "platform/base/task.h"
#include "platform/engine/render/texture.h"

namespace tandor {

/// The one texture of an address that is in use. It goes, with its entry, when the last handle lets go.
class TextureReference;

/// Loads pictures from the web once, and shares each among the views that show it.
class AvatarDownloadManager {
public:
    struct ImageDownloadResult {
        bool Success = false;
        /// The texture is one of the client's own, which its database keeps.
        bool IsLocalAsset = false;
        gfx::Texture Texture;
    };

    /// A view's share of a texture. Each copy is a share of its own; the default one holds nothing.
    class TextureHandle {
    public:
        TextureHandle() = default;
        explicit TextureHandle(std::shared_ptr<const TextureReference> reference) : _reference(std::move(reference)) {}

        explicit operator bool() const { return _reference != nullptr; }
        gfx::Texture Texture() const;
        void Dispose() { _reference.reset(); }

    private:
        std::shared_ptr<const TextureReference> _reference;
    };

    /// An empty handle when the picture cannot be loaded. Loads of one address that overlap share one download.
    static Task<TextureHandle> LoadTextureWithReference(std::string url);

    /// Takes a web address, or one of the ids "white_mask" and "drivon-pim". Nothing is shared.
    static Task<ImageDownloadResult> LoadTexture(std::string url);

    /// From the disk cache, or else from the network.
    static Task<ImageDownloadResult> GetTexture(std::string url);
};

}  // namespace tandor
