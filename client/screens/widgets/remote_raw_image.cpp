/*
 * Downloads a texture by address and shows it as this image's sprite, holding the texture's handle
 * for as long as it is shown. Load queues behind a running download, and Download does the work.
 */
#include "client/screens/widgets/remote_raw_image.h"

#include "platform/base/log.h"

namespace tandor {

void RemoteRawImage::OnCreate() {
    // A load may have been asked for while the object was still inactive.
    if (!url.empty() && !_isInProgress && !_textureHandle) Download(url);
}

Task<bool> RemoteRawImage::Load(std::string textureUrl) {
    while (_isInProgress) co_await NextFrame();
    if (textureUrl == url) co_return static_cast<bool>(_textureHandle);
    co_return co_await Download(std::move(textureUrl));
}

Task<bool> RemoteRawImage::Download(std::string textureUrl) {
    Release();
    url = textureUrl;
    _isInProgress = true;
    try {
        _textureHandle = co_await AvatarDownloadManager::LoadTextureWithReference(textureUrl);
    } catch (const std::exception& error) {
        // Caught here so that the progress flag is cleared below; otherwise later calls to Load
        // would wait forever.
        Log::Error("{0}", error.what());
    }
    _isInProgress = false;

    if (_textureHandle)
        sprite = ui::Sprite::FromTexture(_textureHandle.Texture(), textureUrl);
    else
        Log::Error("Failed to load texture from URL: {0}", textureUrl);
    co_return static_cast<bool>(_textureHandle);
}

void RemoteRawImage::Release() {
    // The sprite is built on the handle's texture, so it goes first.
    sprite = {};
    _textureHandle.Dispose();
}

}  // namespace tandor
