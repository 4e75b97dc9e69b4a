#pragma once

#include "platform/sim/values/handles.h"
#include "simulation/model/enums.h"
#include "simulation/model/records/timers.h"

namespace tandor::sim {

/// The flow of the race, from waiting for the players to its end.
struct GameplayState {
    static constexpr ComponentId COMPONENT{.index = 12, .singleton = true};
    static constexpr std::string_view PLAYER_PROTOTYPE =
        "Resources/DB/EntityPrototypes/MultiplayerPlayerView|EntityPrototype";
    static constexpr std::string_view BOT_PROTOTYPE =
        "Resources/DB/EntityPrototypes/MultiplayerBotView|EntityPrototype";
    static constexpr std::string_view PULSEPIPE_PROTOTYPE =
        "Resources/DB/EntityPrototypes/PulsePipeView|EntityPrototype";
    static constexpr std::string_view TRAP_PROTOTYPE_ROOT = "Resources/DB/EntityPrototypes/Traps/";
    static constexpr std::string_view TRAP_PROTOTYPE_PREFIX = "Trap-";
    static constexpr std::string_view OBSTACLE_PROTOTYPE_ROOT = "Resources/DB/EntityPrototypes/Obstacles/";
    static constexpr std::string_view OBSTACLE_PROTOTYPE_PREFIX = "Obstacle-";
    static constexpr std::string_view ENITY_PROTOTYPE_SUFIX = "|EntityPrototype";

    EGameplayState state{};
    ETrackType trackType{};
    std::int32_t currentCountdownSecond = 0;

    /// The place in `obstaclePositions` of the spawn after the pending one.
    std::int32_t nextObstacleIndex = 0;

    /// The race distance of the pending spawn; the largest number when none is left.
    std::int32_t nextObstaclePosition = 0;
    QBoolean didSendRaceInactivityWarning;
    QBoolean isHardModeOn;
    QBoolean playersLoaded;

    /// By slot number, the tick that must pass before the next pickup.
    FrameDictionary<std::int32_t, std::int32_t> botPulsePickupTime;
    FrameList<std::int32_t> obstaclePositions;

    /// From a pip's view entity to its data entity.
    FrameDictionary<EntityHandle, EntityHandle> pulsePipsData;
    Fixed countdownTime;
    Fixed currentWaitTime;
    Fixed distanceToObstacles;
    TickTimer pipsRespawnTimer;
    Timer countDownTimer;
    Timer raceTimeout;
    Timer raceTimer;
    Timer waitingTimer;

    SIM_RECORD(144, 397, state, trackType, currentCountdownSecond, nextObstacleIndex, nextObstaclePosition,
               didSendRaceInactivityWarning, isHardModeOn, playersLoaded, botPulsePickupTime, obstaclePositions,
               pulsePipsData, countdownTime, currentWaitTime, distanceToObstacles, pipsRespawnTimer, countDownTimer,
               raceTimeout, raceTimer, waitingTimer)
};

/// The intro that plays before the countdown.
struct CinematicState {
    static constexpr ComponentId COMPONENT{.index = 3, .singleton = true};

    ECinematicState IntroState{};

    /// By slot number of the players whose intro is over: whether they skipped it.
    FrameDictionary<std::int32_t, QBoolean> PlayersIntroEnded;
    Timer AutomaticEndTimer;
    Timer WaitTimer;

    SIM_RECORD(40, 347, IntroState, PlayersIntroEnded, AutomaticEndTimer, WaitTimer)
};

}  // namespace tandor::sim
