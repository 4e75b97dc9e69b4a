#pragma once

#include "client/race_view/racers/bot_view.h"

namespace tandor {

/// The racer of the client's own AI driver.
class AIBotView : public BotView {
protected:
    void Init(const sim::RuntimePlayer& runtimePlayer, bool fromReconnection) override;
    void SetPlayersRefs() override;
    void SetBotAvatar(const sim::RuntimePlayer& runtimePlayer, bool fromReconnection) override;
};

}  // namespace tandor
