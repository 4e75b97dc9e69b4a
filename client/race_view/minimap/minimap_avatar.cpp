/*
 * Applies a racer's picture, background, place and shake to the widgets of one marker.
 */
#include "client/race_view/minimap/minimap_avatar.h"

#include "platform/base/text.h"
#include "platform/engine/animation/tweens.h"

namespace tandor {

void MinimapAvatar::SetAvatar(gfx::Texture avatar, AvatarDownloadManager::TextureHandle downloadedTexture,
                              bool isLocal) {
    // The handle is stored first, because the picture may come from it and has to stay loaded
    // while the icon shows it.
    _downloadedTexture = std::move(downloadedTexture);
    const gfx::Texture picture = _downloadedTexture.Texture() ? _downloadedTexture.Texture() : avatar;
    avatarIcon->sprite = picture ? ui::Sprite::FromTexture(picture) : ui::Sprite();
    // The placeholder appears only when there is neither a download nor a fallback.
    avatarNotLoaded->SetActive(!picture);
    backgroundImage->SetStyle(isLocal ? localBackground : defaultBackground);
}

// A shake that is cut short leaves its offset behind, and a burning marker would wander off the track.
void MinimapAvatar::ShakeAvatar(float duration, float strength) {
    Tween::KillAll(shakeObj);
    shakeObj->transform.localPosition = Vec3(0);
    tween::Shake(shakeObj, strength, duration);
}

void MinimapAvatar::SetPositionDisplay(int positionInRace) {
    // The stored place starts at -1, so the first call gets through; repeats are dropped.
    if (std::exchange(_shownPosition, positionInRace) == positionInRace) return;
    firstPlaceImage->SetActive(positionInRace == 0);
    secondPlaceText->SetActive(positionInRace != 0);
    // Places count from 0, so 2 is shown as "3".
    secondPlaceText->SetText(Format("{0}", positionInRace + 1));
}

}  // namespace tandor
