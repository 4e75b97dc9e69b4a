#include "client/content/balancing_manager.h"
#include "client/race/ai/ai_input.h"
#include "client/race/ai/ai_win_rate_controller.h"
#include "client/race/race_dispatcher.h"
#include "platform/engine/storage/preferences.h"
#include "simulation/model/databases/card_ids_static.h"
#include "simulation/model/events.h"
#include "simulation/rules/cards/deck_rules.h"
#include "tests/support/race_journey.h"

namespace tandor::test {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

/// A driver that says what it would do, as "left", "right" or the id of a card.
class TalkingDriver : public AIInput {
public:
    TalkingDriver(const sim::SimFrame& frame, sim::PlayerSlot slot)
        : _frame(frame), _deck(*sim::FindDeck(frame, slot)) {
        ReadHand(frame, _deck);
    }

    std::vector<std::string> Think(int frames) {
        while (frames-- > 0) ApplyInputs(_frame);
        return std::exchange(_said, {});
    }

private:
    void SendCommand(const sim::SimCommand& command) override {
        if (const auto* move = std::get_if<sim::PlayGameplayInputCommand>(&command)) {
            _said.push_back(move->GameplayInputId == sim::CardIDsStatic::MOVE_LEFT_ID ? "left" : "right");
        } else {
            const int played = std::get<sim::PlayCardCommand>(command).UniqueCardId;
            _said.push_back(_frame.Cards().GetCardData(sim::TryGetCardAtHand(_frame, _deck, played)->CardId)->Id);
        }
    }

    const sim::SimFrame& _frame;
    sim::Deck _deck;
    std::vector<std::string> _said;
};

/// The race stands still, with the AI at 600 and nothing on the track near it.
class AIDriver : public RaceJourney {
protected:
    void Arrange(std::vector<std::string> deck) {
        StartRace({.track = TEST_TRACK, .opponentDeck = std::move(deck)});
        for (auto [entity, pip] : Frame().Each<sim::PulsePipData>()) pip.position = 0;
        Place(PLAYER, 300, 0);
        Place(OPPONENT, 600, 1);
    }

    template <class Thing>
    Thing& Put(const Thing& thing) {
        return Frame().Add(Frame().Create(), thing);
    }

    std::vector<std::string> Maneuver() {
        TalkingDriver ai(Frame(), OPPONENT);
        return ai.Think(Frame().Constants().BOT_AVOIDANCE_RATE_IN_FRAMES);
    }

    std::vector<std::string> CardDecision(int pulses) {
        Racer(OPPONENT).Pulses.Set(pulses);
        TalkingDriver ai(Frame(), OPPONENT);
        return ai.Think(Frame().Constants().BOT_CARD_USE_RATE_IN_FRAMES + 1);
    }
};

TEST_F(AIDriver, TheMostUrgentThingInSightDecidesTheLane) {
    Arrange({"shield"});
    EXPECT_THAT(Maneuver(), IsEmpty());
    // Only what lies ahead counts: a pip level with the AI is being passed.
    Put(sim::PulsePipData{.lane = 2, .position = 600});
    EXPECT_THAT(Maneuver(), IsEmpty());
    for (auto [entity, pip] : Frame().Each<sim::PulsePipData>()) pip.position = 0;

    Put(sim::ActiveSpeedModifier{.lane = 2, .endPoint = 630, .startPoint = 603});
    EXPECT_THAT(Maneuver(), ElementsAre("right"));

    // An obstacle in another lane needs no move, and still hides the pad.
    sim::Obstacle& obstacle = Put(sim::Obstacle{.Position = 602});
    Frame().Allocate(obstacle.Lanes).Add(2);
    EXPECT_THAT(Maneuver(), IsEmpty());
    Place(OPPONENT, 600, 2);
    EXPECT_THAT(Maneuver(), ElementsAre("left"));

    // Of a row of pips it takes the closest, whichever comes last.
    Put(sim::PulsePipData{.lane = 2, .position = 603});
    Put(sim::PulsePipData{.lane = 0, .position = 603});
    EXPECT_THAT(Maneuver(), IsEmpty());

    Place(PLAYER, 602, 2);
    EXPECT_THAT(Maneuver(), ElementsAre("left"));
    Place(PLAYER, 602, 0);
    Place(OPPONENT, 600, 0);
    EXPECT_THAT(Maneuver(), ElementsAre("right"));
}

TEST_F(AIDriver, PlaysTheBestCardThatItCanPayForAndUse) {
    Arrange({"homer", "repair-kit", "shield"});
    EXPECT_THAT(CardDecision(3), ElementsAre("homer"));
    EXPECT_THAT(CardDecision(2), ElementsAre("shield"));
    EXPECT_THAT(CardDecision(0), ElementsAre(AnyOf("left", "right")));

    Racer(OPPONENT).HealthAttribute.currentHealth = 10;
    EXPECT_THAT(CardDecision(3), ElementsAre("repair-kit"));
}

TEST_F(AIDriver, LinesUpBeforeItFiresAStraightShot) {
    Arrange({"rocket-can"});
    TalkingDriver ai(Frame(), OPPONENT);
    EXPECT_THAT(ai.Think(Frame().Constants().BOT_CARD_USE_RATE_IN_FRAMES + 3), ElementsAre("left", "left", "left"));
    Place(OPPONENT, 600, 0);
    EXPECT_THAT(ai.Think(2), ElementsAre("rocket-can"));
}

TEST_F(AIDriver, TheRacesDriverPlaysFromTheHandThatItWasDealt) {
    StartRace(
        {.playerDeck = {"rocket-can"}, .opponentDeck = {"homer", "repair-kit", "shield"}, .opponentDrives = true});
    std::vector<std::string> played;
    const Tracked listener;
    RaceDispatcher().On<sim::EventCardPlayed>().Subscribe(listener, [&](const sim::EventCardPlayed& event) {
        if (event.PlayerId == OPPONENT) played.push_back(Frame().Cards().GetCardData(event.PlayedCardInfo.CardId)->Id);
    });

    FastForwardUntil([&] { return !played.empty(); }, "the driver's first card", 60);
    EXPECT_THAT(played.front(), AnyOf("homer", "repair-kit", "shield"));
}

TEST_F(AIDriver, WinsAddUpToHardModeAndALossClearsIt) {
    EnterRace();
    const auto winRate = ServiceLocator::Get<AIWinRateController>();
    const auto stored = [] {
        return Preferences::GetInt(AIWinRateController::CURRENT_PERCENTAGE_TO_ACTIVATE_HARD_MODE_KEY, -1);
    };
    winRate->SetCurrentPercentage(60);
    EXPECT_EQ(stored(), 0);

    const_cast<sim::GameConstantsDatabase*>(ServiceLocator::Get<BalancingManager>()->GetConstantsDatabase())
        ->AI_WIN_RATE_ENABLED = true;
    for (const auto& [change, expected] : {std::pair(60, 60), {60, 100}, {-9999, 0}}) {
        winRate->SetCurrentPercentage(change);
        EXPECT_EQ(stored(), expected);
        EXPECT_EQ(winRate->HardModeActivated(), expected == 100);
    }
}

}  // namespace
}  // namespace tandor::test
