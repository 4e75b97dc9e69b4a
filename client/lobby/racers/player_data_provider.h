#pragma once

#include "client/accounts/players/player_data.h"

namespace tandor {

/// Gives the lobby's widgets the local player's record, without making one.
class PlayerDataProvider {
public:
    /// Null until somebody has signed in and their record exists.
    static std::shared_ptr<PlayerData> Get();
};

}  // namespace tandor
