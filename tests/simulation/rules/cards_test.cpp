/*
 * Checks how cards move between a player's hand, pile and graveyard: how plays are paid for and
 * replaced, which commands are refused, and how a steal takes a card and gives it back. The tests
 * set up cards, constants and players, call Start, and then either send commands, which take a
 * tick each, or call the card functions on the frame directly. Lists are reached through views
 * into the frame, so a view taken early shows later changes and can be written through. UniqueId
 * tells single cards apart, while CardId is shared by cards of one kind.
 */
#include <algorithm>

#include "simulation/rules/cards/steal_card_system.h"
#include "simulation/rules/projectiles/projectile_factory.h"
#include "tests/simulation/rules/race_fixture.h"
#include "tests/support/main/log_capture.h"

namespace tandor::sim::test {
namespace {

class CardsTest : public RaceFixture {
protected:
    ListView<CardInfo> Hand(PlayerSlot player) { return frame->Resolve(GetDeck(*frame, player).cardsInHand); }

    int HandCount(PlayerSlot player) {
        // A hand keeps its slots when cards leave it, so its size does not tell how many cards are
        // held and the empty slots have to be taken off.
        return Hand(player).size() - static_cast<int>(std::ranges::count_if(Hand(player), IsEmptySlot));
    }

    // Gathers the ids from all three lists of each deck. Sorting makes two results comparable
    // wherever the cards have moved, and repeated ids stay in, so a copied card shows as well as a
    // lost one.
    std::vector<int> EveryCard() {
        std::vector<int> ids;
        for (const Deck& deck : frame->All<Deck>()) {
            for (const auto& list : {deck.cardsInHand, deck.cardsInDeck, deck.cardsInGraveyard}) {
                for (const CardInfo& card : frame->Resolve(list)) {
                    if (!IsEmptySlot(card)) ids.push_back(card.UniqueId);
                }
            }
        }
        std::ranges::sort(ids);
        return ids;
    }

    /// Starts a steal as its effect would, for as many ticks, and returns what was stolen.
    CardInfo Steal(PlayerSlot thief, PlayerSlot victim, int ticks, EntityHandle effectEntity = {}) {
        GameplayEffect effect;
        effect.Owner = thief;
        effect.Target = victim;
        effect.EndFrame = frame->Number() + ticks;
        effect.EffectEntityRef = effectEntity;
        StealCard(*frame, effect);
        CardInfo stolen;
        // Keeps the last steal visited, so the result is clear as long as a single steal is
        // running. With none running it is a default CardInfo.
        for (const StealingSystemData& steal : frame->All<StealingSystemData>()) stolen = steal.StolenCardInfo;
        return stolen;
    }

    int FirstHeld(PlayerSlot player) {
        for (const CardInfo& card : Hand(player)) {
            if (!IsEmptySlot(card)) return card.UniqueId;
        }
        // An empty hand gives 0, and a PlayCardCommand with 0 is refused.
        return 0;
    }

    /// My faction's power, which costs 1 and hurts my rival by 10.
    int AddTekPower() {
        // This changes the player's setup as well as adding a card, so the tests call it before
        // Start.
        players[0].FactionType = EFactionTypes::Tek;
        return AddCard(
            {Effect(Type::Damage, 10)}, EBehaviourType::Self,
            {.PulseCost = 1, .FactionType = EFactionTypes::Tek, .LogicCardType = ELogicCardTypes::FactionPower});
    }

    /// Whether each of this tick's faction power events switched the power on.
    std::vector<bool> PowerToggles() {
        std::vector<bool> toggles;
        for (const auto& event : frame->Events().OfType<EventToggleFactionActivePower>())
            toggles.push_back(event.enabled);
        return toggles;
    }
};

TEST_F(CardsTest, PlaysArePaidForAndReplacedHalfASecondApart) {
    cards.CardDatas[FILLER_CARD].PulseCost = 2;
    constants.START_RACE_PULSE_PIPS = 5;
    Start();
    // Two of the three plays can be paid for: 5 - 2 - 2 leaves 1, which is too little for the
    // third, so that card stays in the hand.
    for (const int slot : {0, 1, 2}) Send(ME, PlayCardCommand{Hand(ME)[slot].UniqueId});
    EXPECT_EQ(Racer(ME).Pulses.CurrentValue, 1);

    // The plays took ticks 1 to 3. The first deal comes in tick 31, 30 after its play, and the
    // second in tick 61, although its card was played in tick 2: deals queue up 30 ticks apart
    // instead of running side by side.
    for (const auto& [ticks, count] : {std::pair{27, 1}, {1, 2}, {29, 2}, {1, 3}}) {
        Step(ticks);
        EXPECT_EQ(HandCount(ME), count);
    }
}

TEST_F(CardsTest, ForgedCommandsGainNothing) {
    const int blast = AddCard({Effect(Type::Damage, 50)});
    const int tekPower = AddCard({Effect(Type::Damage, 50)}, EBehaviourType::Self,
                                 {.FactionType = EFactionTypes::Tek, .LogicCardType = ELogicCardTypes::FactionPower});
    Start();
    // This play is genuine and accounts for the one EventCardPlayed expected below. The forged
    // commands must add nothing to it.
    Send(ME, PlayCardCommand{Hand(ME)[0].UniqueId});
    Racer(ME).HealthAttribute.currentHealth = 10;
    // In order: no card at all, a card from the rival's hand, an ordinary card sent as a faction
    // power, a Tek power without my faction being set to Tek, two inputs that do not steer, and a
    // tester's command on a track not set to Test.
    const SimCommand forged[] = {PlayCardCommand{0},
                                 PlayCardCommand{Hand(RIVAL)[0].UniqueId},
                                 PlayFactionPowerCommand{blast},
                                 PlayFactionPowerCommand{tekPower},
                                 PlayGameplayInputCommand{CardIDsStatic::PULSE_PICKUP_ID},
                                 PlayGameplayInputCommand{CardIDsStatic::RESPAWN_ID},
                                 AddTestCardCommand{blast, 1}};
    for (const SimCommand& command : forged) Send(ME, command);
    EXPECT_EQ(Raised<EventCardPlayed>(), 1);
    EXPECT_EQ(Raised<EventCardEffectCreated>(), RACER_COUNT);
    EXPECT_EQ(Raised<EventCardRemoved>(), 0);
}

TEST_F(CardsTest, AKnockedOutOrStunnedRacerPlaysNothing) {
    const int power = AddTekPower();
    constants.START_RACE_PULSE_PIPS = 5;
    for (const bool stunned : {false, true}) {
        Start();
        const tandor::test::LogCapture log;
        if (stunned) Racer(ME).IsStunned = true;
        if (!stunned) Racer(ME).HealthAttribute.currentHealth = 0;
        Send(ME, PlayCardCommand{FirstHeld(ME)});
        Send(ME, PlayFactionPowerCommand{power});
        EXPECT_EQ(Raised<EventCardPlayed>(), 0);
        EXPECT_EQ(Raised<EventToggleFactionActivePower>(), 0);
        EXPECT_EQ(Racer(ME).Pulses.CurrentValue, 5);
        // The capture is made anew in each round, so the two entries are one for each of the
        // commands just sent.
        EXPECT_EQ(log.Count(stunned ? "can't play card - player stunned" : "can't play card - player dead"), 2);
    }
}

TEST_F(CardsTest, AFactionPowerWaitsOutItsCooldown) {
    const int power = AddTekPower();
    constants.START_RACE_PULSE_PIPS = 5;
    constants.FACTION_POWER_COOLDOWN_FRAMES = 90;
    for (const bool playedAgainAtOnce : {false, true}) {
        Start();
        // The power is played in tick 1 and costs one pip, 5 to 4. The play in tick 90 is refused
        // and costs nothing. The cooldown of 90 ticks ends in tick 91, which raises the event that
        // switches the power on.
        Send(ME, PlayFactionPowerCommand{power});
        EXPECT_EQ(PowerToggles(), std::vector{false});
        Step();
        EXPECT_FALSE(frame->Events().OfType<EventCardEffectStarted>().at(0).CardInfo.GeneratedBySimulation);
        Step(87);
        Send(ME, PlayFactionPowerCommand{power});
        EXPECT_EQ(Racer(ME).Pulses.CurrentValue, 4);

        // The cooldown ends in the tick after, and a power played in that very tick starts the next one.
        if (playedAgainAtOnce) Send(ME, PlayFactionPowerCommand{power});
        if (!playedAgainAtOnce) Step();
        // When the power is played in tick 91, both events fall into that tick, and their order
        // shows that the cooldown ended before the play was judged.
        EXPECT_EQ(PowerToggles(), playedAgainAtOnce ? (std::vector{true, false}) : std::vector{true});
        EXPECT_EQ(Racer(ME).Pulses.CurrentValue, playedAgainAtOnce ? 3 : 4);
        Step(30);
        EXPECT_EQ(Health(RIVAL), playedAgainAtOnce ? 80 : 90);
    }
}

TEST_F(CardsTest, ARefusedCommandPutsOffTheDueDealByATick) {
    const int blast = AddCard({Effect(Type::Damage, 10)});
    const int power = AddTekPower();
    // What I send in the tick in which my deal falls due, and whether the deal waits a tick for it.
    const std::pair<std::function<SimCommand()>, bool> rows[] = {
        {nullptr, false},
        {[this] { return PlayCardCommand{FirstHeld(ME)}; }, false},
        {[] { return PlayGameplayInputCommand{CardIDsStatic::MOVE_LEFT_ID}; }, false},
        {[this, power] {
             // One pip pays for the power. The later row that sends the same power without setting
             // the pips is refused.
             Racer(ME).Pulses.CurrentValue = 1;
             return PlayFactionPowerCommand{power};
         },
         false},
        {[] { return PlayCardCommand{0}; }, true},
        {[this] {
             Racer(ME).IsStunned = true;
             return PlayCardCommand{FirstHeld(ME)};
         },
         true},
        {[this, power] {
             Racer(ME).Pulses.CurrentValue = 1;
             Racer(ME).IsStunned = true;
             return PlayFactionPowerCommand{power};
         },
         true},
        {[power] { return PlayFactionPowerCommand{power}; }, true},
        {[blast] { return PlayFactionPowerCommand{blast}; }, true},
        {[] { return PlayGameplayInputCommand{CardIDsStatic::PULSE_PICKUP_ID}; }, true}};
    for (const auto& [command, putOff] : rows) {
        Start();
        Send(ME, PlayCardCommand{FirstHeld(ME)});
        // The play takes tick 1 and its deal falls due in tick 31, so after 29 more ticks the next
        // one has both the deal and the command from the row.
        Step(29);
        const int dealt = Raised<EventCardDealt>();
        // The row's function is called here and not earlier, because the hand is there only after
        // Start, and the pips or the stun have to be set right before the command goes out.
        command ? Send(ME, command()) : Step();
        EXPECT_EQ(Raised<EventCardDealt>() - dealt, putOff ? 0 : 1);
        Step();
        // The total is one deal in every row: a deal that was put off comes a tick later and is
        // neither lost nor doubled.
        EXPECT_EQ(Raised<EventCardDealt>() - dealt, 1);
    }
}

TEST_F(CardsTest, ADeckIsShuffledIntoItsHandAndItsPile) {
    std::vector<int> ids;
    for (int card = 0; card < 8; ++card) ids.push_back(AddCard({}));
    players[0].selectedDeckCardIDs = ids;
    Start();
    const Deck& mine = GetDeck(*frame, ME);
    std::vector<int> dealt;
    for (const auto& list : {mine.cardsInHand, mine.cardsInDeck}) {
        for (const CardInfo& card : frame->Resolve(list)) {
            dealt.push_back(card.CardId);
            EXPECT_EQ(card.Owner, ME);
            EXPECT_FALSE(card.GeneratedBySimulation);
            EXPECT_FALSE(card.Stolen);
        }
    }
    // Three cards in the hand leave five in the pile, so it takes both lists to find all eight.
    EXPECT_EQ(HandCount(ME), 3);
    EXPECT_TRUE(std::ranges::is_permutation(dealt, ids));
    // Eight cards have 8! = 40320 orders, and one of them is the order they were chosen in. This
    // check therefore rests on the draws of the frame, not on the shuffle alone.
    EXPECT_NE(dealt, ids);
}

TEST_F(CardsTest, TheDealGoesToTheFirstCardThatWinsItsRoll) {
    // The chance runs from 100 down to -100. Usefulness 1 out of a highest 8 lies an eighth of the
    // way down, 100 - 200 / 8 = 75, and out of a highest 1 it lies at the bottom, -100.
    constants.USEFULNESS_LOWEST_CHANCE = -100;
    constants.USEFULNESS_HIGHEST_CHANCE = 100;
    // With no usefulness this card cannot win a roll. It stands first in most piles below, and the
    // first card is what is dealt when no card wins.
    const int never = AddCard({});
    const int forTheLeader = AddCard({}, EBehaviourType::Self, {.UsefulnessWinning = 1});
    const int forTheChaser = AddCard({}, EBehaviourType::Self, {.UsefulnessLosing = 1});
    const int trap = AddCard({}, EBehaviourType::Deploy, {.UsefulnessLosing = 1, .UsefulnessWinning = 1});
    const int sure = AddCard({}, EBehaviourType::Self, {.UsefulnessLosing = 100, .UsefulnessWinning = 100});
    const int alsoSure = AddCard({}, EBehaviourType::Self, {.UsefulnessLosing = 1, .UsefulnessWinning = 1});
    // With no highest usefulness every card that counts at all is sure to win its roll; with 1, a card of usefulness 1
    // has no chance.
    struct Row {
        bool leading;
        std::vector<int> pile;
        int dealt;
        int highestUsefulness = 0;
        std::optional<Fixed> draw;
    };
    // With a highest usefulness of 8 a card of usefulness 1 has a chance of 75: a draw of 0.75 wins it, 0.755 does not.
    for (const auto& [leading, pile, dealt, highestUsefulness, draw] :
         {Row{true, {never, forTheChaser, forTheLeader}, forTheLeader},
          Row{false, {never, forTheLeader, forTheChaser}, forTheChaser}, Row{true, {never, trap, sure}, sure},
          Row{false, {sure, alsoSure}, sure}, Row{false, {never, forTheLeader}, never},
          Row{false, {never, alsoSure}, never, 1}, Row{false, {never, alsoSure}, alsoSure, 8, 0.75_fx},
          Row{false, {never, alsoSure}, never, 8, 0.755_fx}}) {
        constants.USEFULNESS_HIGHEST_VALUE = highestUsefulness;
        Start();
        // The rival starts at 200, so 300 puts me ahead. The tick that follows lets the frame find
        // out who leads.
        if (leading) Place(ME, 300, 0);
        Step();
        const Deck& mine = GetDeck(*frame, ME);
        const auto cards = frame->Resolve(mine.cardsInDeck);
        cards.Clear();
        for (const int card : pile) cards.Add(CardFactory::GenerateCardInfo(*frame, ME, card, false));
        // Deal is asked to fill slot 0, so that slot is emptied first.
        RemoveFromHand(*frame, mine, Hand(ME)[0].UniqueId, false);
        // Fixes the next random draw, so that the rows just below and just above the chance of 75
        // come out the same in each run.
        if (draw) frame->ScriptDraws({*draw});
        Deal(*frame, mine, 0);
        EXPECT_EQ(Hand(ME)[0].CardId, dealt);
        EXPECT_EQ(cards.size(), pile.size() - 1);
    }
}

TEST_F(CardsTest, AThiefTakesFromTheGraveyardOnceThePileIsEmpty) {
    Start();
    const Deck& theirs = GetDeck(*frame, RIVAL);
    frame->Resolve(theirs.cardsInDeck).Clear();
    // This has to be a copy, since the slot itself changes when the card is played.
    const CardInfo played = Hand(RIVAL)[0];
    PlayFromHand(*frame, theirs, played.UniqueId);
    EXPECT_EQ(Steal(ME, RIVAL, 60).UniqueId, played.UniqueId);
    EXPECT_EQ(frame->Resolve(theirs.cardsInGraveyard).size(), 0);
}

TEST_F(CardsTest, AnEmptyPileIsRefilledFromTheGraveyardAndShuffled) {
    Start();
    const Deck& mine = GetDeck(*frame, ME);
    const auto pile = frame->Resolve(mine.cardsInDeck);
    const auto graveyard = frame->Resolve(mine.cardsInGraveyard);
    std::vector<int> buried;
    for (const bool lastCardLeft : {false, true}) {
        pile.Clear();
        if (lastCardLeft) pile.Add(CardFactory::GenerateCardInfo(*frame, ME, FILLER_CARD, false));
        buried.clear();
        for (int count = 0; count < 8; ++count) {
            // The cards are all of one kind, and their UniqueIds alone tell whether their order
            // has changed.
            const CardInfo card = CardFactory::GenerateCardInfo(*frame, ME, FILLER_CARD, false);
            graveyard.Add(card);
            buried.push_back(card.UniqueId);
        }
        // Taken out with false, the card does not go to the graveyard. If it did, the refill would
        // hold nine cards and not match the eight buried.
        RemoveFromHand(*frame, mine, Hand(ME)[0].UniqueId, false);
        Deal(*frame, mine, 0);

        std::vector<int> refilled;
        for (const CardInfo& card : pile) refilled.push_back(card.UniqueId);
        // An empty pile is refilled first and then deals its front card, which leaves seven. With
        // one card left, that card is dealt and the refill follows, so all eight are still in the
        // pile.
        if (!lastCardLeft) refilled.insert(refilled.begin(), Hand(ME)[0].UniqueId);
        EXPECT_EQ(graveyard.size(), 0);
        EXPECT_TRUE(std::ranges::is_permutation(refilled, buried));
        EXPECT_NE(refilled, buried);
    }
}

TEST_F(CardsTest, AShotFliesTowardsTheRivalAndLevelIsBehind) {
    const int dart = AddCard({Effect(Type::Damage, 10)}, EBehaviourType::Directional,
                             {.LifetimeDuration = 600, .ProjectileMaxSpeed = 1});
    // My racer starts at 100, so the second row is the level one, and level counts as behind.
    for (const auto& [rivalAt, direction] : {std::pair{300, ProjectileDirection::FORWARD},
                                             {100, ProjectileDirection::BACKWARD},
                                             {50, ProjectileDirection::BACKWARD}}) {
        Start();
        Place(RIVAL, rivalAt, 2);
        Play(ME, dart);
        EXPECT_EQ((*frame->All<Projectile>()).Direction, direction);
    }
}

TEST_F(CardsTest, PlayingAStolenCardEndsTheStealAndSendsTheCardHome) {
    Start();
    // With my pile emptied, the stolen card will be the one card in it, so the next deal is sure
    // to bring it to my hand.
    frame->Resolve(GetDeck(*frame, ME).cardsInDeck).Clear();
    const CardInfo stolen = Steal(ME, RIVAL, 600);
    RemoveFromHand(*frame, GetDeck(*frame, ME), Hand(ME)[0].UniqueId, false);
    Deal(*frame, GetDeck(*frame, ME), 0);
    ASSERT_EQ(Hand(ME)[0].UniqueId, stolen.UniqueId);

    Send(ME, PlayCardCommand{stolen.UniqueId});
    EXPECT_EQ(frame->Count<StealingSystemData>(), 0);
    const auto theirGraveyard = frame->Resolve(GetDeck(*frame, RIVAL).cardsInGraveyard);
    ASSERT_EQ(theirGraveyard.size(), 1);
    EXPECT_EQ(theirGraveyard[0].UniqueId, stolen.UniqueId);
    // Playing the card clears its mark, whereas a card taken back when the steal runs out keeps
    // it.
    EXPECT_FALSE(theirGraveyard[0].Stolen);
}

TEST_F(CardsTest, AMissingDeckIsLogged) {
    Start();
    const tandor::test::LogCapture log;
    // Looking up a deck that exists logs nothing, so the single entry below belongs to the lookup
    // for slot 2, which has no player.
    EXPECT_EQ(FindDeck(*frame, RIVAL), &GetDeck(*frame, RIVAL));
    EXPECT_EQ(FindDeck(*frame, PlayerSlot::FromIndex(2)), nullptr);
    EXPECT_EQ(log.Count("[Deck]::GetDeck()::Missing deck from player Id:"), 1);
    // FindDeck answers a missing deck with null, GetDeck with an exception and a log text of its
    // own.
    EXPECT_THROW(GetDeck(*frame, PlayerSlot::FromIndex(2)), SimError);
    EXPECT_EQ(log.Count("[Deck]::GetDeckPointer()::Missing deck from player Id: 2"), 1);
}

TEST_F(CardsTest, TheHandIsSearchedForAKindOfCardAndThePileFromItsFront) {
    const int blast = AddCard({Effect(Type::Damage, 10)});
    Start();
    const Deck& mine = GetDeck(*frame, ME);
    const auto hand = Hand(ME);
    const auto pile = frame->Resolve(mine.cardsInDeck);
    // The assignment goes through the view into the frame's own list, which is how the searches
    // below find these cards.
    hand[1] = CardFactory::GenerateCardInfo(*frame, ME, blast, false);
    hand[2] = CardFactory::GenerateCardInfo(*frame, ME, blast, false);
    const int first = hand[1].UniqueId, second = hand[2].UniqueId;
    EXPECT_EQ(GetCardAtHand(*frame, mine, blast).UniqueId, first);
    EXPECT_EQ(GetCardAtHand(*frame, mine, FILLER_CARD).UniqueId, hand[0].UniqueId);

    // A card taken out leaves its kind in the slot, but the slot is empty.
    RemoveFromHand(*frame, mine, first, false);
    EXPECT_EQ(GetCardAtHand(*frame, mine, blast).UniqueId, second);
    RemoveFromHand(*frame, mine, second, false);
    // When no card matches, the result is a card with both ids 0 and not an error.
    EXPECT_EQ(GetCardAtHand(*frame, mine, blast).CardId, 0);
    EXPECT_EQ(GetCardAtHand(*frame, mine, blast).UniqueId, 0);

    ASSERT_GT(pile.size(), 1);
    EXPECT_EQ(GetFirstCardFromDeck(*frame, mine).UniqueId, pile[0].UniqueId);
    pile.Clear();
    EXPECT_EQ(GetFirstCardFromDeck(*frame, mine).UniqueId, 0);
}

TEST_F(CardsTest, AStolenCardGoesToTheFrontOfTheThiefsPile) {
    Start();
    const Deck& mine = GetDeck(*frame, ME);
    const auto pile = frame->Resolve(mine.cardsInDeck);
    const auto pileIds = [&] {
        std::vector<int> ids;
        for (const CardInfo& card : pile) ids.push_back(card.UniqueId);
        return ids;
    };
    std::vector<int> expected = pileIds();
    ASSERT_GT(expected.size(), 1u);

    const CardInfo stolen = Steal(ME, RIVAL, 600);
    expected.insert(expected.begin(), stolen.UniqueId);
    EXPECT_EQ(pileIds(), expected);
    EXPECT_TRUE(pile[0].Stolen);
    // The card lies in my pile now, but its owner is still the rival.
    EXPECT_EQ(pile[0].Owner, RIVAL);
    EXPECT_EQ(GetFirstCardFromDeck(*frame, mine).UniqueId, stolen.UniqueId);
}

TEST_F(CardsTest, ACardTakenBackAtTheEndOfItsStealGoesHomeStillMarkedStolen) {
    Start();
    const Deck& mine = GetDeck(*frame, ME);
    frame->Resolve(mine.cardsInDeck).Clear();
    const CardInfo stolen = Steal(ME, RIVAL, 60);
    RemoveFromHand(*frame, mine, Hand(ME)[0].UniqueId, false);
    Deal(*frame, mine, 0);
    ASSERT_EQ(Hand(ME)[0].UniqueId, stolen.UniqueId);
    const auto theirGraveyard = frame->Resolve(GetDeck(*frame, RIVAL).cardsInGraveyard);
    ASSERT_EQ(theirGraveyard.size(), 0);

    // The steal runs out within these 60 ticks: the card leaves my hand with an EventCardRemoved
    // and lands in its owner's graveyard. The view taken before the steps shows it there.
    Step(60);
    EXPECT_FALSE(TryGetCardAtHand(*frame, mine, stolen.UniqueId));
    EXPECT_EQ(Raised<EventCardRemoved>(), 1);
    ASSERT_EQ(theirGraveyard.size(), 1);
    EXPECT_EQ(theirGraveyard[0].UniqueId, stolen.UniqueId);
    EXPECT_TRUE(theirGraveyard[0].Stolen);
}

TEST_F(CardsTest, StealingNeitherLosesNorCopiesACard) {
    const int steal = AddCard({Effect(Type::Steal, 1, ETarget::ENEMY, 45)});
    players[0].selectedDeckCardIDs =
        players[1].selectedDeckCardIDs = {{steal, steal, FILLER_CARD, FILLER_CARD, FILLER_CARD}};
    Start();
    const std::vector<int> before = EveryCard();
    // Players alternate, the slots go round in threes and the wait runs from 0 to 22 ticks, so the
    // pattern repeats only after 2 * 3 * 23 = 138 turns and plays meet the 45 ticks of a steal at
    // many stages. A turn that hits an empty slot must leave the cards alone too.
    for (int turn = 0; turn < 200; ++turn) {
        const PlayerSlot player = turn % 2 ? ME : RIVAL;
        Send(player, PlayCardCommand{Hand(player)[turn % 3].UniqueId});
        Step(turn % 23);
        ASSERT_EQ(EveryCard(), before) << turn;
    }
    // Without these two counts the check in the loop would also pass in a run where no card was
    // stolen or taken back.
    EXPECT_GT(Raised<EventCardStolen>(), 10);
    EXPECT_GT(Raised<EventCardRemoved>(), 0);
}

TEST_F(CardsTest, EachPlayersEnemyIsTheOther) {
    Start();
    EXPECT_EQ(StealCardSystem::GetEnemyPlayerId(*frame, ME), RIVAL);
    EXPECT_EQ(StealCardSystem::GetEnemyPlayerId(*frame, RIVAL), ME);
}

TEST_F(CardsTest, AnEndingStealTakesItsCardFromTheThiefWhoStoleItLast) {
    Start();
    const Deck& theirs = GetDeck(*frame, RIVAL);
    // My pile is emptied and the rival's cut down to its front card, so each of the two thefts has
    // a single card to take.
    frame->Resolve(GetDeck(*frame, ME).cardsInDeck).Clear();
    const auto rivalsPile = frame->Resolve(theirs.cardsInDeck);
    while (rivalsPile.size() > 1) rivalsPile.RemoveAt(1);

    // I take my rival's one spare card for long, and my rival takes it back for a short while and draws it.
    const int card = Steal(ME, RIVAL, 600).UniqueId;
    Steal(RIVAL, ME, 60);
    RemoveFromHand(*frame, theirs, Hand(RIVAL)[0].UniqueId, false);
    Deal(*frame, theirs, 0);
    ASSERT_TRUE(TryGetCardAtHand(*frame, theirs, card)->Stolen);

    Step(60);
    // The rival's short steal has ended and taken the card out of the rival's hand. My longer one
    // is still running, which is the one steal counted.
    EXPECT_EQ(Raised<EventCardRemoved>(), 1);
    EXPECT_EQ(frame->Count<StealingSystemData>(), 1);
}

TEST_F(CardsTest, PlayingAStolenCardEndsItsStealUnlessTheCardIsUnknown) {
    Start();
    const EntityHandle effect = frame->Create();
    const CardInfo stolen = Steal(ME, RIVAL, 600, effect);
    CardInfo unknown = stolen;
    unknown.CardId = 999;
    // The unknown card has to come first, because the real one ends the steal. Both have the same
    // UniqueId, so it is the CardId alone that keeps the steal and its effect entity in place.
    for (const auto& [played, steals] : {std::pair{unknown, 1}, {stolen, 0}}) {
        frame->Signal(&ISignalOnCardBehaviorDestroyed::OnCardBehaviorDestroyed, PlayerID(RIVAL), played, false);
        EXPECT_EQ(frame->Count<StealingSystemData>(), steals);
        EXPECT_EQ(frame->Exists(effect), steals == 1);
    }
}

TEST_F(CardsTest, ATestersCardComesBackToItsSlotUntilAnotherTakesItsPlace) {
    track.Type = ETrackType::Test;
    const int blast = AddCard({Effect(Type::Damage, 10)});
    const int heal = AddCard({Effect(Type::Heal, 10)});
    Start();
    EXPECT_EQ(Hand(ME).size(), 3);
    // On a test track the hand starts with three empty slots. Slots -1 and 3 lie outside it and
    // are ignored, while 0 and 1 are filled at once, which makes two cards and two deals.
    for (const int slot : {-1, 3, 0, 1}) Send(ME, AddTestCardCommand{blast, slot});
    EXPECT_EQ(HandCount(ME), 2);
    EXPECT_EQ(Raised<EventCardDealt>(), 2);
    EXPECT_FALSE(Hand(ME)[1].GeneratedBySimulation);

    Send(ME, PlayCardCommand{Hand(ME)[1].UniqueId});
    // The deal 30 ticks after the play brings a card of the same kind back to the slot. In that
    // time the rival has been hit once, 100 - 10 = 90.
    Step(30);
    EXPECT_EQ(Health(RIVAL), 90);
    EXPECT_EQ(Hand(ME)[1].CardId, blast);

    const tandor::test::LogCapture log;
    const int held = Hand(ME)[1].UniqueId;
    Send(ME, AddTestCardCommand{blast, 1});
    // The message counts slots from one, so index 1 appears as slot 2. The card in the hand is
    // kept and not replaced by a new one of its kind.
    EXPECT_EQ(log.Count(Format("Card Id: {0} already selected for slot 2.", blast)), 1);
    EXPECT_EQ(Hand(ME)[1].UniqueId, held);

    const int buried = frame->Resolve(GetDeck(*frame, ME).cardsInGraveyard).size();
    Send(ME, AddTestCardCommand{heal, 1});
    EXPECT_EQ(Raised<EventCardRemoved>(), 1);
    // Another card for a slot in use empties the slot now and is dealt 30 ticks later. The card it
    // replaces is dropped without going to the graveyard, whose size stays the same.
    EXPECT_TRUE(IsEmptySlot(Hand(ME)[1]));
    Step(30);
    EXPECT_EQ(Hand(ME)[1].CardId, heal);
    EXPECT_EQ(frame->Resolve(GetDeck(*frame, ME).cardsInGraveyard).size(), buried);

    // A card changed twice before its deal comes shows the second at once, and the first deal finds nothing to do.
    Send(ME, AddTestCardCommand{blast, 1});
    Send(ME, AddTestCardCommand{heal, 1});
    Step(30);
    EXPECT_EQ(Hand(ME)[1].CardId, heal);
}

}  // namespace

}  // namespace tandor::sim::test
