#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/base/json.h"

namespace tandor {

/// An amount of the premium token, written as a decimal integer.
struct TournamentRewards {
    std::string GLIMS;
};
BOOST_DESCRIBE_STRUCT(TournamentRewards, (), (GLIMS))

/// The bonus for winning a whole tournament.
struct TournamentWinRewards {
    int GLIMS = 0;
    std::string delta;
};
BOOST_DESCRIBE_STRUCT(TournamentWinRewards, (), (GLIMS, delta))

/// The wins that complete a tournament run, and the losses that end it.
struct TournamentRuleData {
    int w = 0;
    int l = 0;
};
BOOST_DESCRIBE_STRUCT(TournamentRuleData, (), (w, l))

/// One arena of the backend's catalogue.
struct ArenaCatalog {
    std::string itemId;
    std::string displayName;
    std::string description;
    std::string game_mode;
    std::string track_id;
    bool free_to_play = false;
    /// The content key of the race scene.
    std::string scene_name;
    TournamentRewards entry_fee;
    TournamentRewards race_win_reward;
    TournamentWinRewards grand_win_reward;
    TournamentRewards tournament_win_reward;
    std::optional<TournamentRuleData> tournament_rules;
    int waitingBeforeSpinUpGhostSeconds = 30;
    bool enableRequestGhost = false;
    std::string matchmakingQueue;

    const std::string& ArenaId() const { return itemId; }
    bool FreeToPlay() const { return free_to_play; }
    const std::string& ArenaName() const { return displayName; }
    const std::string& ArenaDescription() const { return description; }
    const std::string& MatchmakingQueue() const { return matchmakingQueue; }
    const std::string& GameMode() const { return game_mode; }
    const std::string& GetTrackID() const { return track_id; }
    const std::string& GetSceneName() const { return scene_name; }
    int GetMathcmakingWaitingTimeBeforeSpinUpGhost() const { return waitingBeforeSpinUpGhostSeconds; }
    bool CanRequestGhost() const { return enableRequestGhost; }
    bool IsPVP() const { return game_mode == "PvP"; }

    /// Never 0: a fee that is missing, malformed or 0 is 50. Only `free_to_play` tells of free play.
    int GetEntryFee() const;
    int GetRaceWinReward() const;
    /// The reward for winning one race of a tournament.
    int GetTournamentWinReward() const { return GetRaceWinReward(); }
    int WinAllRacesReward() const { return grand_win_reward.GLIMS; }

    /// An arena without rules gets 8 wins and 3 losses, and keeps them.
    const TournamentRuleData& GetTournamentRules();

    ArenaCatalog Clone() const { return *this; }
};
BOOST_DESCRIBE_STRUCT(ArenaCatalog, (),
                      (itemId, displayName, description, game_mode, track_id, free_to_play, scene_name, entry_fee,
                       race_win_reward, grand_win_reward, tournament_win_reward, tournament_rules,
                       waitingBeforeSpinUpGhostSeconds, enableRequestGhost, matchmakingQueue))

/// The arenas by id, in the backend's order. No entry is null.
using ArenaCatalogs = OrderedMap<std::string, std::shared_ptr<ArenaCatalog>>;

}  // namespace tandor
