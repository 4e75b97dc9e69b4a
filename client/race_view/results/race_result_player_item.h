/*
 * Declares one row of the results, which BuildLayout equips with widgets and colours and SetUpItem
 * then fills, ending with the colours.
 */
#pragma once

#include <map>

#include "client/race_view/results/finish_player_data.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/label.h"
#include "platform/engine/ui/widgets/shape.h"

namespace tandor {

// Win and Loss are for the local player's row, the other two for anyone else's.
enum class RaceResultPlayerStates { Win, Loss, OpponentLoss, OpponentWin };

/// The colours of a row of the results.
struct StateColors {
    Color backgroundColor = CLEAR;
    Color borderColor = CLEAR;
};

/// Shows how one racer finished.
class RaceResultPlayerItem : public Component {
public:
    Ref<ui::Image> playerAvatarMask;
    Ref<ui::Shape> playerAvatarMaskBorder;
    Ref<ui::Shape> backgroundImage;
    Ref<Object> crown;
    Ref<ui::Label> playerHandle;
    Ref<ui::Label> position;
    // Read with operator[], so a state without an entry yields two clear colours.
    std::map<RaceResultPlayerStates, StateColors> statesColors;

    void SetUpItem(FinishPlayerData row);
    void SetColorStates(bool isLocalPlayer, int pos);

private:
    AvatarDownloadManager::TextureHandle _downloadedMask;
};

void BuildLayout(RaceResultPlayerItem& item);

}  // namespace tandor
