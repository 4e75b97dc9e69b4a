#pragma once

#include "client/content/avatars/avatar_download_manager.h"
#include "simulation/model/setup/runtime_player.h"

namespace tandor {

/// One row of the finishing list. The results popup fills in the name and the masks.
struct FinishPlayerData {
    std::string playerName;
    AvatarDownloadManager::TextureHandle downloadedMask;
    gfx::Texture defaultMask;
    /// The winner is 1.
    int positionInRace = 0;
    bool isLocalPlayer = false;
    sim::RuntimePlayer runtimePlayer;
};

}  // namespace tandor
