#pragma once

#include <string>

#include "client/content/avatars/avatar_download_manager.h"
#include "platform/base/task.h"
#include "platform/engine/ui/widgets/image.h"

namespace tandor {

/// A picture from the web, shared through the texture cache. It draws nothing while it holds no texture.
class RemoteRawImage : public ui::Image {
public:
    /// Shown at creation when the layout presets it; afterwards, the address of the last download.
    std::string url;

    /// Tells whether the image holds a texture afterwards. An image runs one download at a time, and does not try the
    /// same address twice in a row.
    Task<bool> Load(std::string textureUrl);

protected:
    void OnCreate() override;
    void OnDestroy() override { Release(); }

private:
    Task<bool> Download(std::string textureUrl);
    void Release();

    AvatarDownloadManager::TextureHandle _textureHandle;
    bool _isInProgress = false;
};

}  // namespace tandor
