#pragma once

#include "client/content/avatars/avatar_download_manager.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/ui/ui.h"

namespace tandor {

/// A racer's round marker on the minimap: a picture, and the place in the race.
class MinimapAvatar : public Component {
public:
    Ref<Object> shakeObj;
    Ref<ui::Image> avatarIcon;
    Ref<Object> avatarNotLoaded;
    Ref<ui::Shape> backgroundImage;
    ui::ShapeStyle defaultBackground;
    ui::ShapeStyle localBackground;
    Ref<Object> firstPlaceImage;
    Ref<ui::Label> secondPlaceText;
    /// Set in the layout; `SetAvatar` is told whose marker it is.
    bool isLocalPlayer = false;
    /// Its own box, taken when it is made.
    Ref<ui::Box> markerRect;

    /// A downloaded picture goes before `avatar`, and is held until the next call.
    void SetAvatar(gfx::Texture avatar, AvatarDownloadManager::TextureHandle downloadedTexture, bool isLocal);
    void EnableIcon(bool enable) { SetActive(enable); }
    void ShakeAvatar(float duration, float strength);
    /// The leader's is 0.
    void SetPositionDisplay(int positionInRace);

protected:
    void OnCreate() override { markerRect = ui::Box::Of(GetObject()); }
    void OnDestroy() override { _downloadedTexture.Dispose(); }

private:
    AvatarDownloadManager::TextureHandle _downloadedTexture;
    int _shownPosition = -1;
};

void BuildMinimapAvatar(Object& marker);

}  // namespace tandor
