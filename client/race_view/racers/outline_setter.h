#pragma once

#include "client/race/game_play_service.h"
#include "client/race_view/racers/bot_view.h"
#include "platform/engine/render/scene/outline.h"

namespace tandor {

/// Draws a line around its racer while that is the target of the local player's cards.
class OutlineSetter : public Component {
public:
    Ref<gfx::Outline> outline;

    void Configure() {
        const auto gamePlay = ServiceLocator::TryGet<GamePlayService>();
        if (!gamePlay) return;
        gamePlay->onSelectedTargetPlayer.Subscribe(*this, &OutlineSetter::OnTargetPlayerSelectionChanged);
        _targetPlayerRef = GetObject().GetInParents<BotView>()->PlayerRef();
        outline->SetEnabled(false);
    }

    void OnTargetPlayerSelectionChanged(sim::PlayerSlot newSelection) {
        outline->SetEnabled(newSelection == _targetPlayerRef);
    }

private:
    sim::PlayerSlot _targetPlayerRef;
};

}  // namespace tandor
