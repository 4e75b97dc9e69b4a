#pragma once

#include "simulation/model/records/card_info.h"

namespace tandor::sim {

/// A racer's cards. A copy shares its lists with the component.
struct Deck {
    static constexpr ComponentId COMPONENT{.index = 7};

    /// The tick at which the latest queued deal falls due.
    std::int32_t lastDealFrame = 0;
    std::int32_t usefulnessHighestChance = 0;

    /// The chance that a card loses for each point of usefulness.
    std::int32_t usefulnessValuePoint = 0;
    PlayerID playerID;

    /// The draw pile, whose front is index 0.
    FrameList<CardInfo> cardsInDeck;
    FrameList<CardInfo> cardsInGraveyard;
    FrameList<CardInfo> cardsInHand;

    SIM_RECORD(28, 367, lastDealFrame, usefulnessHighestChance, usefulnessValuePoint, playerID, cardsInDeck,
               cardsInGraveyard, cardsInHand)
};

/// A player with a copy of that player's deck.
struct PlayerAndDeck {
    PlayerSlot playerRef;
    Deck deck;

    SIM_RECORD(32, 257, playerRef, deck)
};

/// What the client is told when the match starts.
struct GameplayLoadedData {
    FrameList<PlayerAndDeck> playerAndDeck;

    SIM_RECORD(4, 233, playerAndDeck)
};

/// A deal that waits to replace a played card.
struct CardDealingData {
    /// The tick from which the deal may happen.
    std::int32_t frameCheck = 0;
    std::int32_t frameRegistered = 0;
    std::int32_t previousUniqueId = 0;
    PlayerID playerId;

    SIM_RECORD(16, 127, frameCheck, frameRegistered, previousUniqueId, playerId)
};

/// The cooldown of one player's faction power.
struct ActiveFactionPowerData {
    std::int32_t nextAvailableFrameToUseFactionPower = 0;
    QBoolean factionPowerActivated;

    SIM_RECORD(8, 109, nextAvailableFrameToUseFactionPower, factionPowerActivated)
};

/// The deal queue and the faction powers' cooldowns.
struct PlayCardInfoContainer {
    static constexpr ComponentId COMPONENT{.index = 15, .singleton = true};

    /// The ticks between a play and the deal that replaces the card.
    static constexpr int DealingFramesDelay = 30;

    /// By slot number.
    FrameDictionary<std::int32_t, ActiveFactionPowerData> activeFactionPowerDataDict;
    FrameList<CardDealingData> dealCardAtFrame;

    void Initialize(SimFrame& frame);

    SIM_RECORD(8, 419, activeFactionPowerDataDict, dealCardAtFrame)
};

/// A running steal, on an entity of its own.
struct StealingSystemData {
    static constexpr ComponentId COMPONENT{.index = 23};

    /// The thief.
    PlayerID Owner;
    PlayerID StolenCardOwner;
    std::uint32_t EndFrame = 0;
    EntityHandle EffectEntityRef;
    EntityHandle TargetEntityRef;
    CardInfo StolenCardInfo;

    void Initialize(PlayerID owner, EntityHandle effectEntity, EntityHandle targetEntity, std::uint32_t endFrame);
    void SetStolenCard(PlayerID stolenCardOwner, const CardInfo& card);
    bool IsExpired(const SimFrame& frame) const;

    SIM_RECORD(56, 461, Owner, StolenCardOwner, EndFrame, EffectEntityRef, TargetEntityRef, StolenCardInfo)
};

}  // namespace tandor::sim
