#pragma once

#include <optional>

#include "client/accounts/players/player_data.h"
#include "platform/engine/ui/ui.h"

namespace tandor {

class RemoteRawImage;

/// One side of the versus screen. By itself it shows only a deck, which is all that the AI has.
class RaceLoadingBaseAvatarData : public Component {
public:
    enum class UserTypes { user1, user2, phantombot };

    Ref<ui::Image> selectedDeckImage;
    UserTypes UserType{};

    virtual Task<> SetData(std::optional<PlayerMask> avatarMask, std::string playerHandle, std::string deckIconId);
    void ShowAvatar(const std::string& deckIconId);
    void HideAvatar() { SetActive(false); }
};

/// The local player's side.
class RaceLoadingUserAvatarData : public RaceLoadingBaseAvatarData {
public:
    Ref<RemoteRawImage> avatarImage;
    Ref<ui::Label> playerHandleText;
    /// Optional: hidden whenever the side is filled.
    Ref<Object> rankGO;

    Task<> SetData(std::optional<PlayerMask> avatarMask, std::string playerHandle, std::string deckIconId) override;
};

/// The other player's side, whose mask may take a while to arrive.
class RaceLoadingOpponentAvatarData : public RaceLoadingUserAvatarData {
public:
    Ref<Object> avatarDownloading;

    Task<> SetData(std::optional<PlayerMask> avatarMask, std::string playerHandle, std::string deckIconId) override;
};

}  // namespace tandor
