/*
 * Covers who takes part in a race: the local player's masks and bots, opponents read from
 * matchmaking tickets, the record that enters the simulation and the container of player slots.
 * The fixture gives the local account its two ids first, because opponents are compared with them
 * to keep the player out of their own list. The slot container is used through static calls, so
 * its contents do not belong to any one test object.
 */
#include "client/accounts/players/players_data_manager.h"
#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/backend/records/matchmaking_member.h"
#include "client/backend/records/ticket_data_object.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/participants/runtime_player_helper.h"
#include "tests/support/balancing_test.h"

namespace tandor::test {
namespace {

using sim::PlayerSlot;
using testing::ElementsAre;
using testing::Key;

class Participants : public BalancingTest {
protected:
    Participants() {
        // The two ids differ on purpose, so that a refusal by account id can be told from one by
        // entity id.
        CustodialWalletServicesManager::CustodialWallet()->SetPlayfabID("me");
        CustodialWalletServicesManager::CustodialWallet()->SetEntityId("my-entity");
    }

    static MatchmakingMember Member(std::string entityId, std::string data) {
        return {.Entity = {entityId}, .Attributes = {data}};
    }

    Ref<PlayersDataManager> players = Object::Create("Players")->Add<PlayersDataManager>();
};

TEST_F(Participants, APlayerWhoOwnsNothingGetsTheDefaultsOnce) {
    int notices = 0;
    players->PlayerIsUsingWhiteMask.Subscribe(players, [&] { ++notices; });
    players->SetPlayerMasks({});
    // The second empty list finds the default mask already in place, so the notice count must stay
    // at 1.
    players->SetPlayerMasks({});
    players->SetPlayerBots({}, 2);
    // The first call filled in the default bot and took 2 capsules. After this one there is still
    // a single default bot, and the 5 has not replaced the 2.
    players->SetPlayerBots({std::make_shared<DrivonWrapper>(DrivonData())}, 5);

    const auto me = players->GetLocalPlayer();
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(me->selectedMask, (PlayerMask{"white_mask", "white_mask"}));
    ASSERT_EQ(me->drivonDataList.size(), 1u);
    EXPECT_TRUE(me->TryGetSelectedDrivon()->IsDefaultBot());
    EXPECT_EQ(me->capsulesAmount, 2);

    // Masks are told apart by their address: the second has another name but the same address and
    // is dropped. The default mask stays in front and stays selected.
    players->SetPlayerMasks({{"Fox", "http://m/1"}, {"Fox again", "http://m/1"}});
    EXPECT_THAT(me->playerMasks, ElementsAre(*me->selectedMask, PlayerMask{"Fox", "http://m/1"}));
}

TEST_F(Participants, OpponentsAreRebuiltFromTheirTicketsAndImpostorsAreRefused) {
    // The text must match the writer's output character for character, including the order of
    // fields, because the rewritten record is compared with it below.
    const std::string ticket =
        R"({"mmr":0,"regions":null,"mask":"http://m/2","name":"Rival","pubKey":"key","pi":"rival","di":"tek",)"
        R"("bot":{"id":"r7","fa":"Tek","na":"Seven","iu":"u","ty":"Mecha","r":"rare","ta":"token","se":"1",)"
        R"("f":{"type":"SLUG","mat":"OG"},"t_b":{"type":"GRNT","mat":"Odd"},"b_b":{"type":"WZRD","mat":"Synth"},)"
        R"("sh":{"type":"HUNTR","mat":"Metal"},"a":{"type":"KNG","mat":"Vexel"},"l":{"type":"FINK","mat":"Unique"}},)"
        R"("dii":"custom1","dcd":[3,4]})";
    const auto me = players->GetLocalPlayer();
    // This opponent must be gone after the next call, which replaces the opponents instead of
    // adding to them.
    players->AddRoomOpponents({Member("e0", R"({"pi":"of-an-earlier-match"})")});

    // Of these six, e1 and e5 are kept. The second has the local entity id, e2 claims the local
    // account id, e3 cannot be parsed and e4 is an array where an object is needed.
    players->AddRoomOpponents({Member("e1", ticket), Member("my-entity", R"({"pi":"echo"})"),
                               Member("e2", R"({"pi":"me","name":"Impostor"})"), Member("e3", "{not json"),
                               Member("e4", "[]"), Member("e5", R"({"pi":"plain","bot":[1]})")});

    // Plain sorts before rival but is expected after it, so the players stand in the order in
    // which they were added.
    ASSERT_THAT(players->PlayersData(), ElementsAre(Key("me"), Key("rival"), Key("plain")));
    EXPECT_EQ(players->GetLocalPlayer(), me);
    EXPECT_EQ(players->GetBotData("plain")->id, "P.I.M");
    EXPECT_EQ(log.Count("error parsing botData"), 1);

    const auto rival = players->ContainsPlayerData("rival");
    // The mmr and regions fields are not set here, so the record's defaults have to come out as 0
    // and null, as in the ticket.
    const CreateMatchmakingTicketDataObject rewritten{
        .mask = rival->selectedMask->maskUrl,
        .name = rival->playerHandle,
        .pubKey = "key",
        .playfabId = rival->playfabId,
        .deckId = rival->deckId,
        .bot = DrivonDataWrapperForMatchmaking::WrapDrivonData(AsDrivon(rival->selectedDrivon)->DrivonData()),
        .deckIconId = rival->deckIconId,
        .deckCardsData = rival->deckCards};
    EXPECT_EQ(WriteJson(rewritten), ticket);
    // The ticket carries no speed, so a value above zero has to be filled in on this side.
    EXPECT_GT(players->GetBotData("rival")->MaxSpeed, 0);
}

TEST_F(Participants, StatsEnterTheSimulationTruncated) {
    const auto racer =
        ReadJson<BotData>(R"({"faction":"Styler","Acceleration":0.1,"MaxSpeed":0.5,"Willpower":-0.1,"Durability":7})");
    const auto record =
        RuntimePlayerHelper::GetLocalRuntimePlayerData("C-Bot", racer, PlayerSlot::FromIndex(1), {{16}});

    using sim::Fixed;
    // Fixed numbers have 16 fraction bits, so 1 is 65536 raw. 0.1 x 65536 = 6553.6 becomes 6553,
    // and -0.1 becomes -6553, towards zero, where rounding down would give -6554. The four stats
    // follow in the order acceleration, top speed, willpower, durability.
    EXPECT_EQ(record, (sim::RuntimePlayer{true,
                                          {{16}},
                                          "C-Bot",
                                          1,
                                          Fixed::FromRaw(6553),
                                          Fixed::FromRaw(32768),
                                          Fixed::FromRaw(-6553),
                                          7,
                                          sim::EFactionTypes::Styler}));
}

TEST_F(Participants, TheMainPlayerIsNeverTheirOwnOpponent) {
    const PlayerSlot me = PlayerSlot::FromIndex(0), ai = PlayerSlot::FromIndex(1);
    PlayersRefContainer::SetMainPlayerRef(me);
    // Adding the main player as an opponent must have no effect, or GetOpponent could return the
    // player's own slot.
    PlayersRefContainer::AddOpponentPlayerRef(me, false);
    PlayersRefContainer::AddOpponentPlayerRef(ai, true);
    EXPECT_EQ(PlayersRefContainer::GetOpponent(), ai);
    EXPECT_EQ(PlayersRefContainer::GetAiOpponentPlayerRef(), ai);

    PlayersRefContainer::RemoveOpponentPlayerRef(ai);
    // A default slot stands for no opponent.
    EXPECT_EQ(PlayersRefContainer::GetOpponent(), PlayerSlot());
}

TEST_F(Participants, OnlyAnOpponentFlaggedAsTheAIIsItAndClearingForgetsEveryOpponent) {
    const PlayerSlot me = PlayerSlot::FromIndex(0), rival = PlayerSlot::FromIndex(1), ai = PlayerSlot::FromIndex(2);
    const sim::EntityHandle racer{3, 2};
    PlayersRefContainer::SetMainPlayerRef(me);
    PlayersRefContainer::SetMainPlayerEntityRef(racer);
    PlayersRefContainer::AddOpponentPlayerRef(rival, false);
    PlayersRefContainer::AddOpponentPlayerRef(ai, true);

    // The main player, an opponent without the flag and the empty slot must all be told apart from
    // the AI, which was added second and so is not simply the first opponent.
    for (const auto& [slot, isAi] : {std::pair(me, false), {rival, false}, {ai, true}, {PlayerSlot(), false}}) {
        EXPECT_EQ(PlayersRefContainer::IsAiOpponent(slot), isAi) << slot.ToString();
    }

    PlayersRefContainer::ClearOpponentPlayerRefs();
    EXPECT_FALSE(PlayersRefContainer::IsOpponent(rival));
    EXPECT_FALSE(PlayersRefContainer::IsAiOpponent(ai));
    EXPECT_EQ(PlayersRefContainer::GetAiOpponentPlayerRef(), PlayerSlot());
    EXPECT_EQ(PlayersRefContainer::MainPlayerRef(), me) << "Only the opponents are cleared.";
    EXPECT_EQ(PlayersRefContainer::MainPlayerEntityRef(), racer);
}

}  // namespace
}  // namespace tandor::test
