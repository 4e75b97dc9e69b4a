#include <algorithm>

#include "simulation/rules/cards/steal_card_system.h"
#include "tests/simulation/rules/race_fixture.h"

namespace tandor::sim::test {
namespace {

class CardsTest : public RaceFixture {
protected:
    ListView<CardInfo> Hand(PlayerSlot player) { return frame->Resolve(GetDeck(*frame, player).cardsInHand); }

    int HandCount(PlayerSlot player) {
        return Hand(player).size() - static_cast<int>(std::ranges::count_if(Hand(player), IsEmptySlot));
    }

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
        for (const StealingSystemData& steal : frame->All<StealingSystemData>()) stolen = steal.StolenCardInfo;
        return stolen;
    }
};

TEST_F(CardsTest, PlaysArePaidForAndReplacedHalfASecondApart) {
    cards.CardDatas[FILLER_CARD].PulseCost = 2;
    constants.START_RACE_PULSE_PIPS = 5;
    Start();
    for (const int slot : {0, 1, 2}) Send(ME, PlayCardCommand{Hand(ME)[slot].UniqueId});
    EXPECT_EQ(Racer(ME).Pulses.CurrentValue, 1);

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
    Send(ME, PlayCardCommand{Hand(ME)[0].UniqueId});
    Racer(ME).HealthAttribute.currentHealth = 10;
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

TEST_F(CardsTest, StealingNeitherLosesNorCopiesACard) {
    const int steal = AddCard({Effect(Type::Steal, 1, ETarget::ENEMY, 45)});
    players[0].selectedDeckCardIDs =
        players[1].selectedDeckCardIDs = {{steal, steal, FILLER_CARD, FILLER_CARD, FILLER_CARD}};
    Start();
    const std::vector<int> before = EveryCard();
    for (int turn = 0; turn < 200; ++turn) {
        const PlayerSlot player = turn % 2 ? ME : RIVAL;
        Send(player, PlayCardCommand{Hand(player)[turn % 3].UniqueId});
        Step(turn % 23);
        ASSERT_EQ(EveryCard(), before) << turn;
    }
    EXPECT_GT(Raised<EventCardStolen>(), 10);
    EXPECT_GT(Raised<EventCardRemoved>(), 0);
}

TEST_F(CardsTest, AnEndingStealTakesItsCardFromTheThiefWhoStoleItLast) {
    Start();
    const Deck& theirs = GetDeck(*frame, RIVAL);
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
    EXPECT_EQ(Raised<EventCardRemoved>(), 1);
    EXPECT_EQ(frame->Count<StealingSystemData>(), 1);
}

TEST_F(CardsTest, PlayingAStolenCardEndsItsStealUnlessTheCardIsUnknown) {
    Start();
    const EntityHandle effect = frame->Create();
    const CardInfo stolen = Steal(ME, RIVAL, 600, effect);
    CardInfo unknown = stolen;
    unknown.CardId = 999;
    for (const auto& [played, steals] : {std::pair{unknown, 1}, {stolen, 0}}) {
        frame->Signal(&ISignalOnCardBehaviorDestroyed::OnCardBehaviorDestroyed, PlayerID(RIVAL), played, false);
        EXPECT_EQ(frame->Count<StealingSystemData>(), steals);
        EXPECT_EQ(frame->Exists(effect), steals == 1);
    }
}

TEST_F(CardsTest, ATestersCardComesBackToItsSlot) {
    track.Type = ETrackType::Test;
    const int blast = AddCard({Effect(Type::Damage, 10)});
    Start();
    for (const int slot : {-1, 3, 1}) Send(ME, AddTestCardCommand{blast, slot});
    EXPECT_EQ(HandCount(ME), 1);

    Send(ME, PlayCardCommand{Hand(ME)[1].UniqueId});
    Step(30);
    EXPECT_EQ(Health(RIVAL), 90);
    EXPECT_EQ(Hand(ME)[1].CardId, blast);
}

}  // namespace

}  // namespace tandor::sim::test
