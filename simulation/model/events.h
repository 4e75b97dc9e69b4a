#pragma once

#include <typeinfo>

#include "platform/sim/values/qstring64.h"
#include "simulation/model/race_event.h"
#include "simulation/model/records/bot.h"
#include "simulation/model/records/deck.h"
#include "simulation/model/records/projectiles.h"

namespace tandor::sim {

/// A racer collided with the other.
struct EventBotCollisionMovement : RaceEvent<0, 37> {
    sim::Bot Bot;
    ECollisionDirection Direction{};
    SIM_FIELDS(Bot, Direction)
};

/// The core boost started or ended; `cooldownEndFrame` is -1 when it ended by a knock-out.
struct EventBotCoreBoosterChanged : RaceEvent<1, 41> {
    Bot bot;
    QBoolean IsActive;
    std::int32_t cooldownEndFrame = 0;
    SIM_FIELDS(bot, IsActive, cooldownEndFrame)
};

/// The intro is over.
struct EventCinematicIntroEnded : RaceEvent<2, 43> {};

/// A line for the action log.
struct EventActionLogEvent : RaceEvent<3, 47> {
    PlayerID actionPlayer;
    PlayerID targetPlayer;
    std::int32_t cardId = 0;
    EEffectTypeBehavior effectType{};
    SIM_FIELDS(actionPlayer, targetPlayer, cardId, effectType)
};

/// A line for the action log about a reaction.
struct EventReactionActionLogEvent : RaceEvent<4, 53> {
    PlayerID actionPlayer;
    PlayerID targetPlayer;
    std::int32_t cardId = 0;
    EEffectTypeBehavior effectType{};
    SIM_FIELDS(actionPlayer, targetPlayer, cardId, effectType)
};

/// A racer's burn immunity changed.
struct EventBotBurnBlockChanged : RaceEvent<5, 59> {
    Bot bot;
    Fixed previousBurnBlockAmount;
    SIM_FIELDS(bot, previousBurnBlockAmount)
};

/// A trap, a contact effect or an area effect hit a racer.
struct EventBotCollision : RaceEvent<6, 61> {
    std::int32_t playedCardId = 0;
    SIM_FIELDS(playedCardId)
};

/// A racer was knocked out.
struct EventBotDead : RaceEvent<7, 67, EventFlags::Synced> {
    Bot bot;
    SIM_FIELDS(bot)
};

/// A racer's debuff shield changed.
struct EventBotDebuffShieldChanged : RaceEvent<8, 71> {
    Bot bot;
    Fixed previousDebuffAmount;
    SIM_FIELDS(bot, previousDebuffAmount)
};

/// A racer's health changed.
struct EventBotHealthChanged : RaceEvent<9, 73> {
    Fixed previousHealth;
    Bot bot;
    EHealthChangeReason reason{};
    SIM_FIELDS(previousHealth, bot, reason)
};

/// A racer completed a lap, which its `Lap` counts already.
struct EventBotLapChanged : RaceEvent<10, 79> {
    Bot bot;
    SIM_FIELDS(bot)
};

/// A racer moved.
struct EventBotPositionChanged : RaceEvent<11, 83> {
    Bot bot;
    QTransform Transform;
    SIM_FIELDS(bot, Transform)
};

/// A racer's pulses changed.
struct EventBotPulsesChanged : RaceEvent<12, 89> {
    Bot bot;
    SIM_FIELDS(bot)
};

/// A racer is back after a knock-out.
struct EventBotRespawn : RaceEvent<13, 97> {
    Bot bot;
    SIM_FIELDS(bot)
};

/// A racer's shield changed.
struct EventBotShieldChanged : RaceEvent<14, 101> {
    Fixed previousShield;
    PlayerSlot bot;
    Fixed currentShield;
    Fixed maxShield;
    Fixed totalHealths;
    SIM_FIELDS(previousShield, bot, currentShield, maxShield, totalHealths)
};

/// A stun began or ended.
struct EventBotStun : RaceEvent<15, 103> {
    QBoolean stunEnabled;
    PlayerSlot playerStunned;
    SIM_FIELDS(stunEnabled, playerStunned)
};

/// A card came into a hand.
struct EventCardDealt : RaceEvent<16, 107, EventFlags::Synced> {
    PlayerID PlayerId;
    sim::Deck Deck;
    CardInfo DealtCardInfo;
    SIM_FIELDS(PlayerId, Deck, DealtCardInfo)
};

/// An effect was created, and may start later.
struct EventCardEffectCreated : RaceEvent<17, 109> {
    PlayerID Owner;
    PlayerID Target;
    std::int32_t CardId = 0;
    QString64 CardEffectId;
    QBoolean IsGameplayInput;
    QBoolean IsReactionEffect;
    SIM_FIELDS(Owner, Target, CardId, CardEffectId, IsGameplayInput, IsReactionEffect)
};

/// An effect was removed.
struct EventCardEffectEnded : RaceEvent<18, 113> {
    PlayerID Owner;
    PlayerID Target;
    sim::CardInfo CardInfo;
    QString64 CardEffectId;
    QBoolean IsGameplayInput;
    SIM_FIELDS(Owner, Target, CardInfo, CardEffectId, IsGameplayInput)
};

/// An effect was applied for the first time.
struct EventCardEffectStarted : RaceEvent<19, 127> {
    PlayerID Owner;
    PlayerID Target;
    sim::CardInfo CardInfo;
    QString64 CardEffectId;
    QBoolean IsGameplayInput;
    QBoolean IsReactionEffect;
    SIM_FIELDS(Owner, Target, CardInfo, CardEffectId, IsGameplayInput, IsReactionEffect)
};

/// A card was played from a hand.
struct EventCardPlayed : RaceEvent<20, 131, EventFlags::Synced> {
    PlayerID PlayerId;
    sim::Deck Deck;
    CardInfo PlayedCardInfo;
    SIM_FIELDS(PlayerId, Deck, PlayedCardInfo)
};

/// A card left a hand without being played.
struct EventCardRemoved : RaceEvent<21, 137, EventFlags::Synced> {
    PlayerID PlayerId;
    sim::Deck Deck;
    CardInfo RemovedCardInfo;
    SIM_FIELDS(PlayerId, Deck, RemovedCardInfo)
};

/// A card was stolen.
struct EventCardStolen : RaceEvent<22, 139> {
    PlayerID playerId;
    SIM_FIELDS(playerId)
};

/// A player's screen was covered or uncovered.
struct EventCoverUI : RaceEvent<23, 149> {
    PlayerID targetBot;
    QBoolean enable;
    SIM_FIELDS(targetBot, enable)
};

/// The countdown took one of its four steps.
struct EventCountdownChanged : RaceEvent<24, 151> {};

/// A Boff racer landed a hit that counts towards its stun.
struct EventBoffBotDamagedEnemy : RaceEvent<25, 157> {
    PlayerSlot targetRef;
    PlayerSlot ownerRef;
    std::int32_t hits = 0;
    QBoolean targetIsStunned;
    SIM_FIELDS(targetRef, ownerRef, hits, targetIsStunned)
};

/// A Boff racer's run of hits lapsed.
struct EventBoffPassiveTimerEnded : RaceEvent<26, 163> {
    PlayerSlot targetRef;
    PlayerSlot ownerRef;
    SIM_FIELDS(targetRef, ownerRef)
};

/// A racer's armour changed.
struct EventTekArmorChanged : RaceEvent<27, 167> {
    PlayerSlot targetRef;
    Fixed newValue;
    Fixed maxValue;
    Fixed totalHealths;
    SIM_FIELDS(targetRef, newValue, maxValue, totalHealths)
};

/// A faction power was used, or became usable again.
struct EventToggleFactionActivePower : RaceEvent<28, 173> {
    Bot factionPowerBot;
    QBoolean enabled;
    SIM_FIELDS(factionPowerBot, enabled)
};

/// The match starts.
struct EventGameplayLoaded : RaceEvent<29, 179> {
    GameplayLoadedData data;
    SIM_FIELDS(data)
};

/// Reserved: no rule raises it.
struct EventPlayersLoadingTimeout : RaceEvent<30, 181> {};

/// A lane-changing projectile was launched.
struct EventChangingLaneProjectileCreated : RaceEvent<31, 191> {
    ChangingLaneProjectile Projectile;
    SIM_FIELDS(Projectile)
};

/// A straight projectile was launched.
struct EventProjectileCreated : RaceEvent<32, 193> {
    sim::Projectile Projectile;
    SIM_FIELDS(Projectile)
};

/// A homing projectile was launched.
struct EventHomingProjectileCreated : RaceEvent<33, 197> {
    HomingProjectile Projectile;
    SIM_FIELDS(Projectile)
};

/// A projectile exploded.
struct EventProjectileExplode : RaceEvent<34, 199> {
    sim::Projectile Projectile;
    SIM_FIELDS(Projectile)
};

/// A projectile moved. Only a homing one has a distance to its target.
struct EventProjectilePositionChanged : RaceEvent<35, 211> {
    EntityHandle EntityRef;
    sim::Projectile Projectile;
    QTransform Transform;
    Fixed DistanceToTarget;
    SIM_FIELDS(EntityRef, Projectile, Transform, DistanceToTarget)
};

/// The race is over. There is no winner when nobody finished.
struct EventRaceEnded : RaceEvent<36, 223> {
    /// Nothing in the client can undo the end of a race.
    static constexpr bool AWAITS_VERIFICATION = true;

    QBoolean raceTimedOut;
    PlayerID winner;
    SIM_FIELDS(raceTimedOut, winner)
};

/// The race will time out soon.
struct EventRaceTimeoutWarning : RaceEvent<37, 227> {};

/// A second of race time passed.
struct EventRaceTimerTick : RaceEvent<38, 229> {};

/// A reaction is no longer armed.
struct EventReactionEnd : RaceEvent<39, 233> {
    Bot bot;
    EEffectTypeBehavior reactionEffect{};
    SIM_FIELDS(bot, reactionEffect)
};

/// A reaction was armed.
struct EventReactionStart : RaceEvent<40, 239> {
    Bot bot;
    EEffectTypeBehavior reactionEffect{};
    SIM_FIELDS(bot, reactionEffect)
};

/// A racer drove onto a boost pad.
struct EventBotEnterBoostPad : RaceEvent<41, 241> {
    PlayerID PlayerId;
    SIM_FIELDS(PlayerId)
};

/// A racer left a boost pad.
struct EventBotExitBoostPad : RaceEvent<42, 251> {
    PlayerID PlayerId;
    SIM_FIELDS(PlayerId)
};

/// A racer asked for the core boost without the health to pay for it.
struct EventTryBoostWithoutHealth : RaceEvent<43, 257> {
    Bot bot;
    SIM_FIELDS(bot)
};

/// A visual effect is to be shown on a racer.
struct EventVFXAdded : RaceEvent<44, 263> {
    Bot bot;
    std::int32_t cardId = 0;
    QString64 cardEffectId;
    QBoolean isGameplayInput;
    SIM_FIELDS(bot, cardId, cardEffectId, isGameplayInput)
};

/// A visual effect is to be hidden.
struct EventVFXRemoved : RaceEvent<45, 269> {
    Bot bot;
    std::int32_t cardId = 0;
    QString64 cardEffectId;
    QBoolean isGameplayInput;
    SIM_FIELDS(bot, cardId, cardEffectId, isGameplayInput)
};

/// The intro begins.
struct EventCinematicIntroStarted : RaceEvent<46, 271> {};

/// Some or all of the players skipped the intro.
struct EventCinematicIntroSkipped : RaceEvent<47, 277> {
    std::int32_t SkippedCount = 0;
    QBoolean AllSkippedCinematic;
    SIM_FIELDS(SkippedCount, AllSkippedCinematic)
};

/// Both racers exist, and the countdown is about to begin.
struct EventPlayersLoaded : RaceEvent<48, 281> {
    PlayerSlot player1Ref;
    PlayerSlot player2Ref;
    Deck deckPlayer1;
    Deck deckPlayer2;
    SIM_FIELDS(player1Ref, player2Ref, deckPlayer1, deckPlayer2)
};

/// Every event, by its number.
using EventTypes =
    TypeList<EventBotCollisionMovement, EventBotCoreBoosterChanged, EventCinematicIntroEnded, EventActionLogEvent,
             EventReactionActionLogEvent, EventBotBurnBlockChanged, EventBotCollision, EventBotDead,
             EventBotDebuffShieldChanged, EventBotHealthChanged, EventBotLapChanged, EventBotPositionChanged,
             EventBotPulsesChanged, EventBotRespawn, EventBotShieldChanged, EventBotStun, EventCardDealt,
             EventCardEffectCreated, EventCardEffectEnded, EventCardEffectStarted, EventCardPlayed, EventCardRemoved,
             EventCardStolen, EventCoverUI, EventCountdownChanged, EventBoffBotDamagedEnemy, EventBoffPassiveTimerEnded,
             EventTekArmorChanged, EventToggleFactionActivePower, EventGameplayLoaded, EventPlayersLoadingTimeout,
             EventChangingLaneProjectileCreated, EventProjectileCreated, EventHomingProjectileCreated,
             EventProjectileExplode, EventProjectilePositionChanged, EventRaceEnded, EventRaceTimeoutWarning,
             EventRaceTimerTick, EventReactionEnd, EventReactionStart, EventBotEnterBoostPad, EventBotExitBoostPad,
             EventTryBoostWithoutHealth, EventVFXAdded, EventVFXRemoved, EventCinematicIntroStarted,
             EventCinematicIntroSkipped, EventPlayersLoaded>;

constexpr int EVENT_TYPE_COUNT = 49;

/// Throws `std::out_of_range` for a number that no event has.
const std::type_info& GetEventType(int eventID);

/// No event type derives from another.
constexpr int GetParentEventID(int) {
    return -1;
}

}  // namespace tandor::sim
