/*
 * Fills one row of the finishing list and colours it by who finished and where. The widgets and
 * the colour table must exist first, so BuildLayout has to run before SetUpItem.
 */
#include "client/race_view/results/race_result_player_item.h"

#include "platform/base/text.h"

namespace tandor {

void RaceResultPlayerItem::SetUpItem(FinishPlayerData row) {
    // The row keeps the handle for as long as it shows the texture.
    _downloadedMask = std::move(row.downloadedMask);
    const bool downloaded = _downloadedMask && _downloadedMask.Texture();
    playerAvatarMask->sprite = ui::Sprite::FromTexture(downloaded ? _downloadedMask.Texture() : row.defaultMask);

    position->SetText(ToText(row.positionInRace));
    crown->SetActive(row.positionInRace == 1);
    playerHandle->SetLiteralText(row.playerName);
    SetColorStates(row.isLocalPlayer, row.positionInRace);
}

void RaceResultPlayerItem::SetColorStates(bool isLocalPlayer, int pos) {
    using enum RaceResultPlayerStates;
    // A local racer in second place gets Loss; a remote one in first gets OpponentWin.
    const bool lost = pos > 1;
    const StateColors colors = statesColors[isLocalPlayer ? (lost ? Loss : Win) : (lost ? OpponentLoss : OpponentWin)];
    backgroundImage->color = colors.backgroundColor;
    backgroundImage->border.color = playerAvatarMaskBorder->border.color = colors.borderColor;
}

}  // namespace tandor
