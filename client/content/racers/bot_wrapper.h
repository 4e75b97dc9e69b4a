#pragma once

#include <memory>

#include "client/content/racers/bot_data.h"

namespace tandor {

/// A racer that is ready to race: its stats have been computed from the balancing in force when it was wrapped.
class BotWrapper {
public:
    /// Needs the registered `BalancingManager`.
    explicit BotWrapper(std::shared_ptr<BotData> data);
    virtual ~BotWrapper() = default;

    const std::shared_ptr<BotData> botData;

    bool IsDefaultBot() const { return botData->id == BotData::DEFAULT_BOT_ID; }
};

}  // namespace tandor
