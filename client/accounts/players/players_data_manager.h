#pragma once

#include <map>

#include "client/accounts/players/player_data.h"
#include "client/backend/records/nft_image_on_chain.h"
#include "client/content/racers/drivon_wrapper.h"
#include "platform/base/ordered_map.h"
#include "platform/engine/objects/component.h"

namespace tandor {

struct MatchmakingMember;

/// Holds the records of the signed-in player and of the opponents of the current match.
class PlayersDataManager : public Component {
public:
    /// By PlayFab id.
    using Players = OrderedMap<std::string, std::shared_ptr<PlayerData>>;

    static constexpr const char* WHITE_MASK = "white_mask";

    /// The player owns no mask, and was given the default one.
    Event<> PlayerIsUsingWhiteMask;
    /// The local player's record is new, and is kept once its listeners have filled it in.
    Event<PlayerData&> LocalPlayerCreated;

    const Players& PlayersData() const { return _playersData; }

    /// Never null: the record is made on first use.
    std::shared_ptr<PlayerData> GetLocalPlayer();

    /// Null for an unknown player.
    std::shared_ptr<PlayerData> ContainsPlayerData(const std::string& playfabId) const;

    /// The player's racer, or else the default one.
    std::shared_ptr<BotData> GetBotData(const std::string& playfabId);

    /// Adds those that the local player does not have yet.
    void SetPlayerMasks(const std::vector<NFTImageOnChain>& images);

    /// Only the first call for an account counts. The default racer comes last in the list.
    void SetPlayerBots(const std::vector<std::shared_ptr<DrivonWrapper>>& drivons, int capsulesAmount);

    void SetLocalPlayerHandle(const std::string& handle);
    /// By arena id; the local player's other ratings stay.
    void SetLocalPlayerRatings(const std::map<std::string, int>& ratings);

    /// Replaces the opponents. A member whose data cannot be read, or who claims to be the local player, is refused.
    void AddRoomOpponents(const std::vector<MatchmakingMember>& membersOfRoom);

    /// Replaces every record, for a spectator.
    void AddRoomOpponents(Players dataToAdd) { _playersData = std::move(dataToAdd); }

    /// Gives the local player a racer and selects it, telling nobody.
    void ForceAddCheatedDrivon(std::shared_ptr<DrivonWrapper> drivon);

protected:
    void OnCreate() override;

private:
    Players _playersData;
    std::shared_ptr<BotWrapper> _pimWrapper;
};

}  // namespace tandor
