/*
 * Fills the cards of the versus screen with a deck sprite and, for players, a handle and a
 * portrait mask. Each SetData goes through ShowAvatar, which also makes the card visible, and the
 * two player versions then wait for the mask to load. The opponent's version shows a spinner in
 * place of the portrait until that load has ended.
 */
#include "client/lobby/race_loading/race_loading_avatar_data.h"

#include "client/app/service_locator.h"
#include "client/content/sprites/sprite_database_manager.h"
#include "client/screens/widgets/remote_raw_image.h"

namespace tandor {

Task<> RaceLoadingBaseAvatarData::SetData(std::optional<PlayerMask>, std::string, std::string deckIconId) {
    ShowAvatar(deckIconId);
    return {};
}

void RaceLoadingBaseAvatarData::ShowAvatar(const std::string& deckIconId) {
    SetActive(true);
    // An empty id, or a card without a deck image, leaves the sprite as it was.
    if (deckIconId.empty() || !selectedDeckImage) return;
    selectedDeckImage->overrideSprite =
        ServiceLocator::Get<SpriteDatabaseManager>()->GetSpriteByIdInCollection(deckIconId, "DeckBuilder");
}

Task<> RaceLoadingUserAvatarData::SetData(std::optional<PlayerMask> avatarMask, std::string playerHandle,
                                          std::string deckIconId) {
    playerHandleText->SetLiteralText(playerHandle);
    if (rankGO) rankGO->SetActive(false);
    ShowAvatar(deckIconId);
    // Without a mask the portrait stays in whatever state it had.
    if (!avatarMask) co_return;
    avatarImage->SetActive(true);
    co_await avatarImage->Load(avatarMask->maskUrl);
}

Task<> RaceLoadingOpponentAvatarData::SetData(std::optional<PlayerMask> avatarMask, std::string playerHandle,
                                              std::string deckIconId) {
    avatarImage->SetActive(false);
    avatarDownloading->SetActive(true);
    playerHandleText->SetLiteralText(playerHandle);
    if (rankGO) rankGO->SetActive(false);
    ShowAvatar(deckIconId);

    // A player without a mask gets the white one. If the load fails, the spinner still goes and
    // the portrait stays hidden.
    const bool isLoaded =
        co_await avatarImage->Load(avatarMask ? avatarMask->maskUrl : SpriteDatabaseManager::WHITE_MASK_ID);
    avatarDownloading->SetActive(false);
    avatarImage->SetActive(isLoaded);
}

}  // namespace tandor
