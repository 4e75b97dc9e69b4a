#pragma once

#include <optional>
#include <vector>

#include "client/content/balancing/ai_card_priority.h"
#include "client/race/ai/compound_card_data.h"
#include "platform/base/ref.h"
#include "simulation/model/sim_frame.h"

namespace tandor {
namespace sim {
struct EventCardPlayed;
struct EventGameplayLoaded;
}  // namespace sim

class AISenses;

/// Drives the opponent of a single-player race. It reads the verified frame and acts through commands alone, so its
/// randomness stays outside the simulation. Its timers count rendered frames.
class AIInput : public Tracked {
public:
    static constexpr float CHANCE_TO_BLOCK_PLAYER_PERCENTAGE = 10;

    // In track units.
    static constexpr int NORMALIZED_AVOIDANCE_RANGE = 2;
    static constexpr int NORMALIZED_BLOCKING_RANGE = 2;
    static constexpr int NORMALIZED_PULSE_DETECTION_RANGE = 3;
    static constexpr int NORMALIZED_BOOSTPAD_DETECTION_RANGE = 3;
    static constexpr int NORMALIZED_OBSTACLE_DETECTION_RANGE = 3;

    /// Either is null while there is no such racer.
    struct Bots {
        const sim::Bot* thisAIBot = nullptr;
        const sim::Bot* opponentBot = nullptr;
    };

    bool CardsEnabled = true;
    bool ManeuversEnabled = true;

    AIInput();

    /// One decision pass over the running race.
    void ApplyInputs();
    void ApplyInputs(const sim::SimFrame& frame);
    void DisableAI() { CardsEnabled = ManeuversEnabled = false; }

    void MoveLeft();
    void MoveRight();
    void MoveRandomly();

protected:
    /// The player whose racer is driven.
    virtual sim::PlayerSlot Player() const;
    /// Whether the hand dealt to this player at the start is the driver's.
    virtual bool DealtToDriver(sim::PlayerSlot player) const;
    virtual Bots GetBots(const sim::SimFrame& frame) const;
    virtual void SendCommand(const sim::SimCommand& command);

    /// The driver knows its hand only as it was when this was last called: at the start, and after each of its plays.
    void ReadHand(const sim::SimFrame& frame, const sim::Deck& deck);

private:
    void GameLoaded(const sim::EventGameplayLoaded& event);
    void CardPlayed(const sim::EventCardPlayed& event);

    void Maneuver(const sim::SimFrame& frame, const AISenses& senses);
    void Dodge(const AISenses& senses);
    void StepTowards(int lane, const AISenses& senses);

    void PlayQueuedCard(const AISenses& senses, sim::PlayerSlot opponent);
    void ChooseCard(const sim::Bot& bot, const AISenses& senses);
    std::vector<CompoundCardData> SortCardsByPriority(const sim::Bot& bot, int phase, int subPhase) const;

    int _processTimerForCards = 150;
    int _processCardsTimerAux = 0;
    int _processTimerForAvoidance = 0;
    int _processTimerForAvoidanceAux = 0;
    /// The verified frame of the last maneuver decision.
    int _lastFrame = 1;
    AICardPriorityTable _priorities;
    std::vector<CompoundCardData> _cardsInHand;
    std::optional<CompoundCardData> _queuedCardData;
};

}  // namespace tandor
