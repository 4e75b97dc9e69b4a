/*
 * Judges a frame after a tick and returns the text of the first broken rule, or nothing.
 * FindViolation goes through the racers, then holds the frame's cards against those it saw at the
 * start, balances the live collections, compares the card database with the shipped one and last
 * adds up the race-end events. The starting cards and the event count live on between calls, so an
 * instance serves a single race and has to see each of its ticks exactly once.
 */
#include "tests/simulation/races/invariants.h"

#include <algorithm>

#include "simulation/model/events.h"
#include "simulation/rules/cards/deck_rules.h"
#include "simulation/rules/racers.h"
#include "tests/simulation/races/scripted_race.h"

namespace tandor::sim::test {
namespace {

bool Within(Fixed value, Fixed highest) {
    return value >= 0 && value <= highest;
}

bool InBounds(const SimpleAttribute& attribute) {
    return Within(attribute.CurrentValue, attribute.MaxValue);
}

int PendingRespawns(const SimFrame& frame, const Bot& bot) {
    int count = 0;
    for (const GameplayEffect& effect : frame.All<GameplayEffect>()) {
        count += effect.EffectType == EEffectTypeBehavior::Respawn && effect.Target == bot.PlayerId && !effect.IsEnded;
    }
    return count;
}

// Makes places on different laps comparable: lap 2 at position 30 is two arena sizes plus 30,
// which beats lap 1 at any position below 30 plus one arena size.
Fixed Distance(const SimFrame& frame, const Bot& bot) {
    return bot.Lap.CurrentValue * frame.Constants().ARENA_SIZE + bot.GetSafeTransform(frame).Position.CurrentValue;
}

const char* FindRacerViolation(const SimFrame& frame, const Bot& bot) {
    const QTransform& place = frame.Get<QTransform>(bot.EntityRef);
    const HealthAttribute& pools = bot.HealthAttribute;
    const Bot& rival = *FindOpponent(frame, bot.PlayerId);

    // Lanes are fixed-point but must hold whole numbers: 1.5 lies within the bounds and still
    // fails, because its integer part is 1.
    if (!InBounds(place.Lane) || place.Lane.CurrentValue != place.Lane.CurrentValue.AsInt())
        return "a racer is off its lanes";
    if (!InBounds(place.Position) || !InBounds(bot.Lap)) return "a racer is off the lap";
    if (!InBounds(bot.Pulses) || !InBounds(bot.DebuffShield) || !InBounds(bot.BurnBlock))
        return "a counter is out of bounds";
    if (!Within(pools.currentHealth, pools.maxHealth) || !Within(pools.currentShield, pools.maxShield) ||
        !Within(pools.currentArmor, pools.maxArmor)) {
        return "a pool is out of bounds";
    }
    // Ranks are 0 for the leader and 1 for the other, so two leaders sum to 0 and fail. At equal
    // distances either racer may lead.
    if (bot.PositionInRace + rival.PositionInRace != 1 ||
        (bot.PositionInRace == 0 && Distance(frame, bot) < Distance(frame, rival))) {
        return "the ranks do not match the distances";
    }
    if (bot.IsDead != pools.BotIsDead()) return "health and death disagree";
    // A dead racer has exactly one unfinished respawn effect aimed at it, a living one none.
    if (PendingRespawns(frame, bot) != (bot.IsDead ? 1 : 0)) return "a respawn is missing or spare";
    return nullptr;
}

std::vector<int> EveryCard(const SimFrame& frame) {
    std::vector<int> ids;
    for (const Deck& deck : frame.All<Deck>()) {
        for (const FrameList<CardInfo> list : {deck.cardsInHand, deck.cardsInDeck, deck.cardsInGraveyard}) {
            for (const CardInfo& card : frame.Resolve(list)) {
                if (!IsEmptySlot(card)) ids.push_back(card.UniqueId);
            }
        }
    }
    // Sorting makes the list independent of where a card lies, so moving between hand, deck and
    // graveyard changes nothing, while a copied id appears twice and shows up.
    std::ranges::sort(ids);
    return ids;
}

}  // namespace

std::optional<std::string> Invariants::FindViolation(const SimFrame& frame) {
    for (const Bot& bot : frame.All<Bot>()) {
        if (const char* violation = FindRacerViolation(frame, bot)) return violation;
    }

    // Until decks hold cards both lists are empty and agree; the first frame with cards then sets
    // the reference.
    if (_cardsAtStart.empty()) _cardsAtStart = EveryCard(frame);
    if (EveryCard(frame) != _cardsAtStart) return "a card was lost or copied";

    // The list that the loaded event hands out belongs to nothing in the frame.
    const EGameplayState state = frame.Singleton<GameplayState>().state;
    const int handedOut = state >= EGameplayState::Match ? 1 : 0;
    if (frame.LiveCollections() != frame.ReachableCollections() + handedOut) return "a collection leaked";
    if (frame.Cards().CardDatas != ShippedAssets().Cards().CardDatas) return "the card database changed";

    _raceEnds += static_cast<int>(frame.Events().OfType<EventRaceEnded>().size());
    // The event has to arrive in the same tick as the MatchEnd state: one tick early or late and
    // the sum is 1 or 0 where the other is due.
    if (_raceEnds != (state == EGameplayState::MatchEnd ? 1 : 0)) return "the race did not end exactly once";
    return std::nullopt;
}

}  // namespace tandor::sim::test
