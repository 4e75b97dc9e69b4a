/*
 * Checks how the computer's driver picks lanes and cards, and how the win rate switches on hard
 * mode. Most tests arrange a race that stands still, let a recording driver think for a set number
 * of frames and compare what it said. Its commands are recorded instead of sent, so a decision
 * leaves racers, pulses and hand as they were. The later tests use real drivers and the win-rate
 * controller in a race whose frames do advance.
 */
#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "client/app/service_locator.h"
#include "client/content/balancing_manager.h"
#include "client/race/ai/ai_input.h"
#include "client/race/ai/ai_win_rate_controller.h"
#include "client/race/ai/ghost_ai_input.h"
#include "client/race/race_dispatcher.h"
#include "client/race/scene/single_player_base_simulation_manager.h"
#include "platform/engine/objects/scenes.h"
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

/// A driver that says what it would do, as "left", "right" or the id of a card, and whom its cards were aimed at.
template <class Driver = AIInput>
class TalkingDriver : public Driver {
public:
    // The slot must already have a deck, as the result of the search is dereferenced unchecked.
    // The deck is copied here, while the frame is only referred to and must outlive the driver.
    TalkingDriver(const sim::SimFrame& frame, sim::PlayerSlot slot)
        : _frame(frame), _deck(*sim::FindDeck(frame, slot)) {
        this->ReadHand(frame, _deck);
    }

    // Returns what was said during these frames and empties the record, so a second call on the
    // same driver starts afresh. The targets, by contrast, pile up over the driver's whole life.
    std::vector<std::string> Think(int frames) {
        while (frames-- > 0) this->ApplyInputs(_frame);
        return std::exchange(_said, {});
    }

    std::vector<sim::PlayerSlot> targets;

private:
    // Any gameplay input other than the left move counts as "right". A command that is neither an
    // input nor a card makes std::get throw. The card is looked up in the hand by its unique id,
    // which works because recording a card doesn't remove it.
    void SendCommand(const sim::SimCommand& command) override {
        if (const auto* move = std::get_if<sim::PlayGameplayInputCommand>(&command)) {
            _said.push_back(move->GameplayInputId == sim::CardIDsStatic::MOVE_LEFT_ID ? "left" : "right");
        } else {
            const auto& play = std::get<sim::PlayCardCommand>(command);
            _said.push_back(
                _frame.Cards().GetCardData(sim::TryGetCardAtHand(_frame, _deck, play.UniqueCardId)->CardId)->Id);
            targets.push_back(play.TargetPlayerRef);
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
        // Position 0 lies far behind the AI at 600, so the track's own pips can't attract it. The
        // AI takes the middle of lanes 0 to 2 and can therefore move either way.
        for (auto [entity, pip] : Frame().Each<sim::PulsePipData>()) pip.position = 0;
        Place(PLAYER, 300, 0);
        Place(OPPONENT, 600, 1);
    }

    template <class Thing>
    Thing& Put(const Thing& thing) {
        return Frame().Add(Frame().Create(), thing);
    }

    // A new driver each time, so no waiting time carries over from an earlier call. It thinks for
    // just one avoidance interval, and the tests expect at most one move from that.
    std::vector<std::string> Maneuver() {
        TalkingDriver<> ai(Frame(), OPPONENT);
        return ai.Think(Frame().Constants().BOT_AVOIDANCE_RATE_IN_FRAMES);
    }

    std::vector<std::string> CardDecision(int pulses) {
        Racer(OPPONENT).Pulses.Set(pulses);
        TalkingDriver<> ai(Frame(), OPPONENT);
        // The extra frame is the one in which the decision falls, once the waiting time has run
        // out.
        std::vector<std::string> said = ai.Think(Frame().Constants().BOT_CARD_USE_RATE_IN_FRAMES + 1);
        for (const sim::PlayerSlot target : ai.targets) EXPECT_EQ(target, PLAYER) << "A card aimed elsewhere.";
        return said;
    }

    static int FullPulses() { return Racer(OPPONENT).Pulses.MaxValue.AsInt(); }

    /// Rows of the priority table, by logic card type: the values of the first, second and third lap.
    static void Prioritise(const std::vector<std::array<std::string, 4>>& rows) {
        Json table = Json::Array();
        // The base value and both modifiers are zero, so the lap columns alone rank the cards. The
        // new table replaces the old one entirely, and types without a row have no entry at all.
        for (const auto& [type, first, second, third] : rows) {
            table.Append(Json::Object({{"AICardType", type},
                                       {"BaseValue", 0},
                                       {"PulseValueModifier", 0},
                                       {"SpecialValueModifier", 0},
                                       {"Phase1", first},
                                       {"Phase2", second},
                                       {"Phase3", third}}));
        }
        ServiceLocator::Get<BalancingManager>()->AICardPriorities = table;
    }

    /// The ids of the AI's cards in hand, in the hand's order.
    static std::vector<std::string> Hand() {
        std::vector<std::string> ids;
        for (const sim::CardInfo& card : Frame().Resolve(sim::FindDeck(Frame(), OPPONENT)->cardsInHand)) {
            ids.push_back(Frame().Cards().GetCardData(card.CardId)->Id);
        }
        return ids;
    }
};

TEST_F(AIDriver, TheMostUrgentThingInSightDecidesTheLane) {
    Arrange({"shield"});
    EXPECT_THAT(Maneuver(), IsEmpty());
    // Only what lies ahead counts: a pip level with the AI is being passed.
    Put(sim::PulsePipData{.lane = 2, .position = 600});
    EXPECT_THAT(Maneuver(), IsEmpty());
    for (auto [entity, pip] : Frame().Each<sim::PulsePipData>()) pip.position = 0;

    // The pad starts 3 ahead in lane 2, so the AI in lane 1 answers "right".
    Put(sim::ActiveSpeedModifier{.lane = 2, .endPoint = 630, .startPoint = 603});
    EXPECT_THAT(Maneuver(), ElementsAre("right"));

    // An obstacle in another lane needs no move, and still hides the pad.
    sim::Obstacle& obstacle = Put(sim::Obstacle{.Position = 602});
    // The obstacle at 602 is nearer than the pad at 603. It blocks only lane 2, so from lane 1
    // nothing needs doing, but once the AI stands in lane 2 it has to leave.
    Frame().Allocate(obstacle.Lanes).Add(2);
    EXPECT_THAT(Maneuver(), IsEmpty());
    Place(OPPONENT, 600, 2);
    EXPECT_THAT(Maneuver(), ElementsAre("left"));

    // Of a row of pips it takes the closest, whichever comes last.
    Put(sim::PulsePipData{.lane = 2, .position = 603});
    Put(sim::PulsePipData{.lane = 0, .position = 603});
    EXPECT_THAT(Maneuver(), IsEmpty());

    // A racer 2 ahead in the AI's own lane outweighs the pips. From an outer lane there is only
    // one way out: left from lane 2, right from lane 0.
    Place(PLAYER, 602, 2);
    EXPECT_THAT(Maneuver(), ElementsAre("left"));
    Place(PLAYER, 602, 0);
    Place(OPPONENT, 600, 0);
    EXPECT_THAT(Maneuver(), ElementsAre("right"));
}

TEST_F(AIDriver, NowAndThenItBlocksAPlayerCloseBehindBeforeAnythingAhead) {
    Arrange({"shield"});
    Put(sim::PulsePipData{.lane = 0, .position = 602});
    // Blocking is left to chance, so decisions are counted over many tries. Only the first command
    // of a try counts, and a try without one is entered as "none".
    const auto decide = [this](int times) {
        std::map<std::string, int> moves;
        for (int i = 0; i < times; ++i) {
            const std::vector<std::string> said = Maneuver();
            ++moves[said.empty() ? "none" : said.front()];
        }
        return moves;
    };
    // Behind in the next lane: a block steps into its lane, else the pip ahead draws the AI the other way.
    Place(PLAYER, 599, 2);
    std::map<std::string, int> moves = decide(300);
    // The sum shows that each try ended in a move. Blocks must then make up more than 5 and fewer
    // than 75 of the 300, bounds wide enough for chance but excluding a driver that blocks
    // constantly or not at all.
    EXPECT_EQ(moves["right"] + moves["left"], 300);
    EXPECT_GT(moves["right"], 5);
    EXPECT_LT(moves["right"], 75);
    // Behind in the same lane, a block needs no move and still ends the decision.
    Place(PLAYER, 599, 1);
    moves = decide(300);
    EXPECT_EQ(moves["none"] + moves["left"], 300);
    EXPECT_GT(moves["none"], 5);
    EXPECT_LT(moves["none"], 75);
    // Too far behind to be blocked.
    Place(PLAYER, 597, 2);
    // The player is 3 behind here instead of 1, and all 50 tries go left to the pip.
    EXPECT_EQ(decide(50)["left"], 50);
}

TEST_F(AIDriver, ADisabledDriverNeitherSteersNorPlays) {
    Arrange({"homer"});
    Put(sim::PulsePipData{.lane = 0, .position = 602});
    Racer(OPPONENT).Pulses.Set(FullPulses());
    TalkingDriver<> ai(Frame(), OPPONENT);
    ai.DisableAI();
    EXPECT_THAT(ai.Think(Frame().Constants().BOT_CARD_USE_RATE_IN_FRAMES + 1), IsEmpty());
    // Cards are switched back on alone. The pip in lane 0 still draws no "left", which shows that
    // steering has a switch of its own.
    ai.CardsEnabled = true;
    EXPECT_THAT(ai.Think(Frame().Constants().BOT_CARD_USE_RATE_IN_FRAMES + 1), ElementsAre("homer"));
}

// Elsewhere it drives: see the race in which it plays from the hand that it was dealt.
TEST_F(AIDriver, OnATestTrackTheRacesDriverIsOff) {
    StartRace({.track = TEST_TRACK, .opponentDrives = true});
    const AIInput* driving = Scenes::Find<SinglePlayerBaseSimulationManager>()->AIDriver();
    ASSERT_TRUE(driving);
    EXPECT_FALSE(driving->CardsEnabled);
    EXPECT_FALSE(driving->ManeuversEnabled);
}

TEST_F(AIDriver, PlaysTheBestCardThatItCanPayForAndUse) {
    Arrange({"homer", "repair-kit", "shield"});
    // With 3 pulses the homer wins, with 2 it is out of reach and the shield follows, and with
    // none the driver changes lanes instead. The repair kit is passed over until health drops to
    // 10.
    EXPECT_THAT(CardDecision(3), ElementsAre("homer"));
    EXPECT_THAT(CardDecision(2), ElementsAre("shield"));
    EXPECT_THAT(CardDecision(0), ElementsAre(AnyOf("left", "right")));

    Racer(OPPONENT).HealthAttribute.currentHealth = 10;
    EXPECT_THAT(CardDecision(3), ElementsAre("repair-kit"));
}

TEST_F(AIDriver, LinesUpBeforeItFiresAStraightShot) {
    Arrange({"rocket-can"});
    TalkingDriver<> ai(Frame(), OPPONENT);
    // Once the waiting time is over, the driver tries again in each frame: 3 frames beyond the
    // interval give 3 moves towards the player in lane 0. The moves are only recorded, so the AI
    // stays in lane 1 until it is placed anew.
    EXPECT_THAT(ai.Think(Frame().Constants().BOT_CARD_USE_RATE_IN_FRAMES + 3), ElementsAre("left", "left", "left"));
    Place(OPPONENT, 600, 0);
    // Two frames give one shot, so playing a card starts the waiting time again.
    EXPECT_THAT(ai.Think(2), ElementsAre("rocket-can"));
}

TEST_F(AIDriver, ItsPrioritiesFollowTheLapsDoneAndInTheThirdLapWhoLeads) {
    Arrange({"homer", "shield"});
    // Homing shots are wanted in the first lap and while leading the third, shields in the second and while trailing
    // in the third.
    Prioritise({{"Projectile", "50", "0", "50,0"}, {"Defensive", "0", "50", "0,50"}});
    const struct {
        int lapsDone;
        bool playerAhead;
        const char* played;
    } cases[] = {{0, false, "homer"}, {1, false, "shield"}, {1, true, "shield"},
                 {2, false, "homer"}, {2, true, "shield"},  {3, true, "homer"}};
    for (const auto& [lapsDone, playerAhead, played] : cases) {
        Racer(OPPONENT).Lap.CurrentValue = lapsDone;
        Place(PLAYER, playerAhead ? 700 : 300, 0);
        EXPECT_THAT(CardDecision(3), ElementsAre(played)) << lapsDone << (playerAhead ? ", behind" : ", ahead");
    }
}

TEST_F(AIDriver, OfCardsThatItWantsAlikeItPlaysTheFirstInItsHand) {
    Arrange({"homer", "shield"});
    Prioritise({{"Projectile", "20", "20", "20"}, {"Defensive", "20", "20", "20"}});
    for (int order = 0; order < 2; ++order) {
        const std::vector<std::string> hand = Hand();
        ASSERT_EQ(hand.size(), 2u);
        EXPECT_THAT(CardDecision(3), ElementsAre(hand.front()));
        const auto cards = Frame().Resolve(sim::FindDeck(Frame(), OPPONENT)->cardsInHand);
        // Reverses the hand inside the frame, and the next decision's new driver reads it in that
        // order. A choice by id or by table row would fail in one of the two passes.
        std::reverse(cards.begin(), cards.end());
    }
}

TEST_F(AIDriver, ASpecialCardWaitsWhileThePulsesAreFull) {
    Arrange({"signal-boost", "homer"});
    Prioritise({{"Special", "90", "90", "90"}, {"Projectile", "10", "10", "10"}});
    // Makes sure that 3 pulses don't already fill the store, or the two decisions below would test
    // the same state.
    ASSERT_GT(FullPulses(), 3);
    EXPECT_THAT(CardDecision(3), ElementsAre("signal-boost"));
    EXPECT_THAT(CardDecision(FullPulses()), ElementsAre("homer"));
}

TEST_F(AIDriver, ItsLastChoiceIsPlayedEvenWhenItWouldBeWasted) {
    Arrange({"repair-kit", "signal-boost"});
    // At full health the repair kit gains nothing, and with full pulses neither does the signal
    // boost. The driver drops the card it wants more and then plays the remaining one regardless:
    // with healing at 90 and special at 10, the signal boost.
    ASSERT_GE(Racer(OPPONENT).HealthAttribute.currentHealth, Racer(OPPONENT).HealthAttribute.maxHealth);
    Prioritise({{"Healing", "90", "90", "90"}, {"Special", "10", "10", "10"}});
    EXPECT_THAT(CardDecision(FullPulses()), ElementsAre("signal-boost"));
    Prioritise({{"Healing", "10", "10", "10"}, {"Special", "90", "90", "90"}});
    EXPECT_THAT(CardDecision(FullPulses()), ElementsAre("repair-kit"));
}

TEST_F(AIDriver, TheGhostsDriverTakesTheLocalPlayersRacerAndAimsAtTheOther) {
    StartRace({.playerDeck = {"homer"}});
    Place(PLAYER, 600, 1);
    Place(OPPONENT, 300, 1);
    GhostAIInput ghost;
    ghost.MoveRight();
    // This ghost is a real driver whose command goes to the simulation, so frames must pass before
    // the lane changes.
    FastForward(2);
    EXPECT_EQ(LaneOf(PLAYER), 2);
    EXPECT_EQ(LaneOf(OPPONENT), 1);

    Racer(PLAYER).Pulses.Set(3);
    TalkingDriver<GhostAIInput> aiming(Frame(), PLAYER);
    // Without steering, the record can hold nothing but cards.
    aiming.ManeuversEnabled = false;
    EXPECT_THAT(aiming.Think(Frame().Constants().BOT_CARD_USE_RATE_IN_FRAMES + 1), ElementsAre("homer"));
    EXPECT_THAT(aiming.targets, ElementsAre(OPPONENT));
}

TEST_F(AIDriver, TheRacesDriverPlaysFromTheHandThatItWasDealt) {
    StartRace(
        {.playerDeck = {"rocket-can"}, .opponentDeck = {"homer", "repair-kit", "shield"}, .opponentDrives = true});
    std::vector<std::string> played;
    const Tracked listener;
    RaceDispatcher().On<sim::EventCardPlayed>().Subscribe(listener, [&](const sim::EventCardPlayed& event) {
        if (event.PlayerId == OPPONENT) played.push_back(Frame().Cards().GetCardData(event.PlayedCardInfo.CardId)->Id);
    });

    // When the first card falls isn't fixed, so the race runs on until the dispatcher reports one
    // played by the opponent.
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
    // While the win rate is switched off, the change of 60 isn't counted and 0 is stored.
    EXPECT_EQ(stored(), 0);

    const_cast<sim::GameConstantsDatabase*>(ServiceLocator::Get<BalancingManager>()->GetConstantsDatabase())
        ->AI_WIN_RATE_ENABLED = true;
    // The value passed is added, not set, and the sum is kept between 0 and 100: 60, then 60 + 60
    // capped at 100, then down to 0. Hard mode is on only at 100.
    for (const auto& [change, expected] : {std::pair(60, 60), {60, 100}, {-9999, 0}}) {
        winRate->SetCurrentPercentage(change);
        EXPECT_EQ(stored(), expected);
        EXPECT_EQ(winRate->HardModeActivated(), expected == 100);
    }
}

TEST_F(AIDriver, HardModeIsAskedForTheLocalPlayerWhenTheWinRateCounts) {
    EnterRace();
    const auto winRate = ServiceLocator::Get<AIWinRateController>();
    const auto asked = [&]() -> std::optional<bool> {
        winRate->CheckHardModeActivation();
        // The command shows up in the frame only after a step. The optional keeps "nothing was
        // asked" apart from "asked for hard mode off".
        driver.Step();
        const auto* command = Frame().GetPlayerCommand<sim::HardModeCommand>(PLAYER);
        return command ? std::optional(command->EnableHardMode) : std::nullopt;
    };
    EXPECT_EQ(asked(), std::nullopt);

    const_cast<sim::GameConstantsDatabase*>(ServiceLocator::Get<BalancingManager>()->GetConstantsDatabase())
        ->AI_WIN_RATE_ENABLED = true;
    // Brings the percentage down to 0 whatever was stored before, so that 99 stays just short of
    // hard mode and 1 more reaches it.
    winRate->SetCurrentPercentage(-9999);
    winRate->SetCurrentPercentage(99);
    EXPECT_EQ(asked(), false);
    winRate->SetCurrentPercentage(1);
    EXPECT_EQ(asked(), true);
    // Three checks ran but only two are logged, as the first came while the win rate was switched
    // off.
    EXPECT_EQ(log.Count("[AIWinRateController]::CheckHardModeActivation()"), 2);
}

}  // namespace
}  // namespace tandor::test
