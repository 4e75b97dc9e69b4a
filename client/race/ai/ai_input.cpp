/*
 * Turns what an AI driver senses into lane moves and card plays, one pass for each ApplyInputs
 * call. Two race events keep a copy of the hand, and each pass advances two timers, one for
 * maneuvers and one for choosing a card. A chosen card is queued and played by a later pass, after
 * steering into the opponent's lane where the card needs that. Commands leave through the virtual
 * SendCommand, while the virtual Player and GetBots decide whose racer is driven and against whom.
 */
#include "client/race/ai/ai_input.h"

#include <map>

#include "client/app/service_locator.h"
#include "client/content/balancing/json_reader.h"
#include "client/content/balancing_manager.h"
#include "client/race/ai/ai_senses.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "client/race/running/sim_runner.h"
#include "platform/base/random.h"
#include "simulation/model/databases/card_ids_static.h"
#include "simulation/model/events.h"

namespace tandor {
namespace {

/// The lap, from 0, in which it matters to the priorities who leads.
constexpr int DECIDING_PHASE = 2;

// A directional card needs the opponent's lane, and so does a deploy card with a single trap while
// the opponent is behind. With two traps, or with the opponent level or ahead, a deploy card can
// go out from any lane.
bool NeedsSharedLane(const sim::CardData& card, const AISenses& senses) {
    if (card.TargetingType == sim::ETargetingType::Directional) return true;
    return card.TargetingType == sim::ETargetingType::Deploy && card.TrapCount == 1 && senses.IsPlayerBehindAI();
}

// With 5 of 5 pulses a special card counts as wasted, with 4 of 5 it does not; healing cards
// follow health in the same way. Other card types never count as wasted.
bool WouldBeWasted(const sim::CardData& card, const sim::Bot& bot) {
    if (card.LogicCardType == sim::ELogicCardTypes::Special) return bot.Pulses.CurrentValue >= bot.Pulses.MaxValue;
    return card.LogicCardType == sim::ELogicCardTypes::Healing &&
           bot.HealthAttribute.currentHealth >= bot.HealthAttribute.maxHealth;
}

}  // namespace

AIInput::AIInput() {
    const auto balancing = ServiceLocator::Get<BalancingManager>();
    const sim::GameConstantsDatabase& constants = *balancing->GetConstantsDatabase();
    _processTimerForAvoidance = constants.BOT_AVOIDANCE_RATE_IN_FRAMES;
    // A rate of 0 keeps the member's default of 150, since a limit of 0 would make the card timer
    // due in every pass.
    if (constants.BOT_CARD_USE_RATE_IN_FRAMES != 0) _processTimerForCards = constants.BOT_CARD_USE_RATE_IN_FRAMES;
    _priorities = JsonReader::GetCardPriorities(balancing->AICardPriorities);

    RaceDispatcher().SubscribeOnce<sim::EventGameplayLoaded>(*this, &AIInput::GameLoaded);
    RaceDispatcher().On<sim::EventCardPlayed>().Subscribe(*this, &AIInput::CardPlayed);
}

sim::PlayerSlot AIInput::Player() const {
    return PlayersRefContainer::GetAiOpponentPlayerRef();
}

bool AIInput::DealtToDriver(sim::PlayerSlot player) const {
    return PlayersRefContainer::IsAiOpponent(player);
}

AIInput::Bots AIInput::GetBots(const sim::SimFrame& frame) const {
    Bots bots;
    // Whoever is not the main player counts as the AI's racer, which fits a race of two; with
    // more, the last one in the frame would be taken.
    for (const sim::Bot& bot : frame.All<sim::Bot>()) {
        (bot.PlayerId == PlayersRefContainer::MainPlayerRef() ? bots.opponentBot : bots.thisAIBot) = &bot;
    }
    return bots;
}

void AIInput::SendCommand(const sim::SimCommand& command) {
    SimRunner::SendCommand(Player(), command);
}

void AIInput::GameLoaded(const sim::EventGameplayLoaded& event) {
    for (const sim::PlayerAndDeck& entry : event.Frame().Resolve(event.data.playerAndDeck)) {
        if (DealtToDriver(entry.playerRef)) return ReadHand(event.Frame(), entry.deck);
    }
}

void AIInput::CardPlayed(const sim::EventCardPlayed& event) {
    // Plays of other racers must be dropped here, or their deck would overwrite the driver's hand.
    if (event.PlayerId != Player()) return;
    Log::Info("card was played in the simulation! {0}", event.PlayedCardInfo.CardId);
    ReadHand(event.Game().Predicted(), event.Deck);
}

void AIInput::ReadHand(const sim::SimFrame& frame, const sim::Deck& deck) {
    _cardsInHand.clear();
    for (const sim::CardInfo& info : frame.Resolve(deck.cardsInHand)) {
        // A card without a definition is left out, so the copy can be shorter than the hand in the
        // simulation.
        if (const sim::CardData* card = frame.Cards().GetCardData(info.CardId))
            _cardsInHand.push_back({info.UniqueId, *card});
    }
}

void AIInput::ApplyInputs() {
    ApplyInputs(SimRunner::DefaultGame()->Verified());
}

// Playing comes before choosing, so a card chosen in this pass goes out in the next one at the
// earliest. Both timers stand still while the hand is empty or a racer is missing. With a limit of
// 150 the 150th counted pass makes the choice, and counting starts again from 0.
void AIInput::ApplyInputs(const sim::SimFrame& frame) {
    if (_cardsInHand.empty()) return;
    const auto [bot, opponent] = GetBots(frame);
    if (!bot || !opponent) return;

    ++_processCardsTimerAux;
    ++_processTimerForAvoidanceAux;
    const AISenses senses(frame, *bot, *opponent);

    if (ManeuversEnabled && _processTimerForAvoidanceAux >= _processTimerForAvoidance) {
        _processTimerForAvoidanceAux = 0;
        _lastFrame = frame.Number();
        Maneuver(frame, senses);
    }
    if (_queuedCardData) PlayQueuedCard(senses, opponent->PlayerId);
    if (CardsEnabled && _processCardsTimerAux >= _processTimerForCards) {
        // The timer restarts even when a card is still queued, so a card waiting for its lane is
        // not replaced and the next choice is a full period away.
        _processCardsTimerAux = 0;
        if (!_queuedCardData) ChooseCard(*bot, senses);
    }
}

// The first rule that applies decides, even when it needs no move.
void AIInput::Maneuver(const sim::SimFrame& frame, const AISenses& senses) {
    if (senses.IsPlayerInFrontAI(NORMALIZED_AVOIDANCE_RANGE)) return Dodge(senses);
    // The roll succeeds in about one decision in ten. It then ends the decision even if both
    // racers already share a lane, in which case StepTowards sends nothing.
    if (senses.IsPlayerBehindAI(NORMALIZED_BLOCKING_RANGE) &&
        Random::Range(0.0f, 100.0f) < CHANCE_TO_BLOCK_PLAYER_PERCENTAGE) {
        return StepTowards(senses.OpponentLane(), senses);
    }
    if (const auto* pip = senses.GetNearestPulsePip(NORMALIZED_PULSE_DETECTION_RANGE))
        return StepTowards(pip->lane, senses);
    if (const auto* obstacle = senses.GetNearestObstacle(NORMALIZED_OBSTACLE_DETECTION_RANGE)) {
        for (const int lane : frame.Resolve(obstacle->Lanes)) {
            if (lane == senses.Lane()) return Dodge(senses);
        }
        return;
    }
    if (const auto* pad = senses.GetNearestSpeedPad(NORMALIZED_BOOSTPAD_DETECTION_RANGE))
        StepTowards(pad->lane, senses);
}

// In an edge lane only one side is open. With lanes 0 to 4, lane 0 goes right, lane 4 goes left,
// and lane 2 may go either way.
void AIInput::Dodge(const AISenses& senses) {
    if (senses.Lane() == 0) return MoveRight();
    if (senses.Lane() == senses.MaxLane()) return MoveLeft();
    MoveRandomly();
}

// Moves one lane at most for each call, so getting from lane 0 to lane 3 takes three calls.
void AIInput::StepTowards(int lane, const AISenses& senses) {
    if (lane > senses.Lane()) MoveRight();
    if (lane < senses.Lane()) MoveLeft();
}

void AIInput::MoveLeft() {
    SendCommand(sim::PlayGameplayInputCommand{sim::CardIDsStatic::MOVE_LEFT_ID});
}

void AIInput::MoveRight() {
    SendCommand(sim::PlayGameplayInputCommand{sim::CardIDsStatic::MOVE_RIGHT_ID});
}

void AIInput::MoveRandomly() {
    Random::Value() < 0.5f ? MoveLeft() : MoveRight();
}

// While the lane is wrong the card stays queued and each pass sends another step, without waiting
// for the maneuver timer. Emptying the queue after the command is what lets ChooseCard run again.
void AIInput::PlayQueuedCard(const AISenses& senses, sim::PlayerSlot opponent) {
    if (NeedsSharedLane(_queuedCardData->Card, senses) && senses.Lane() != senses.OpponentLane()) {
        return StepTowards(senses.OpponentLane(), senses);
    }
    SendCommand(sim::PlayCardCommand{.UniqueCardId = _queuedCardData->UniqueId, .TargetPlayerRef = opponent});
    _queuedCardData.reset();
}

void AIInput::ChooseCard(const sim::Bot& bot, const AISenses& senses) {
    const int phase = bot.Lap.CurrentValue.AsInt();
    // Laps count from 0, so sub-phase 1 applies on the third lap while the opponent is ahead in
    // whatever lane; a level or leading driver gets 0.
    const int subPhase = phase == DECIDING_PHASE && senses.IsPlayerInFrontAI() ? 1 : 0;

    const std::vector<CompoundCardData> cards = SortCardsByPriority(bot, phase, subPhase);
    for (const CompoundCardData& card : cards) {
        // A card that costs too much is passed over, not saved up for: with 3 pulses, a
        // first-ranked card costing 4 gives way to a second-ranked one costing 2.
        if (card.UniqueId < 1 || bot.Pulses.CurrentValue < card.Card.PulseCost) continue;
        // The last card is exempt, so it is queued if affordable even when its effect would be
        // lost. The comparison is by address and relies on the loop taking references.
        if (&card != &cards.back() && WouldBeWasted(card.Card, bot)) continue;
        _queuedCardData = card;
        return;
    }
    MoveRandomly();
}

// Works on copies, so the hand keeps its own order. The highest number comes first: priorities 5,
// 9, 5 for the first, second and third card give the order second, first, third.
std::vector<CompoundCardData> AIInput::SortCardsByPriority(const sim::Bot& bot, int phase, int subPhase) const {
    const int health = bot.HealthAttribute.currentHealth.AsInt();

    // Equal priorities keep the order of the hand.
    std::multimap<int, CompoundCardData, std::greater<>> ranked;
    for (const CompoundCardData& entry : _cardsInHand) {
        const auto row = _priorities.find(entry.Card.LogicCardType);
        if (row == _priorities.end()) {
            throw std::runtime_error(Format("The AI's card priorities have no row for {0}.", entry.Card.LogicCardType));
        }
        ranked.emplace(row->second.CalculatePriority(phase, subPhase, entry.Card.PulseCost, health), entry);
    }

    std::vector<CompoundCardData> cards;
    for (auto& [priority, entry] : ranked) cards.push_back(std::move(entry));
    return cards;
}

}  // namespace tandor
