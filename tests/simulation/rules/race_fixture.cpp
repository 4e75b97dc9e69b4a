/*
 * Turns content that a test edits in plain fields into a running race and drives it tick by tick.
 * Create builds the databases and the frame from those fields, so content has to be changed before
 * Create, CreateWithBoth or Start. Input for the coming tick collects in `_next`; Step hands it to
 * the frame and adds the tick's events to `_raised`. Send, Press, Hold and Play step by
 * themselves.
 */
#include "tests/simulation/rules/race_fixture.h"

#include "simulation/rules/race_prototypes.h"
#include "simulation/rules/system_setup.h"

namespace tandor::sim::test {
namespace {

CardEffectData GameplayInput(int id, Type type, Fixed value, std::uint32_t delay = 0) {
    CardEffectData input = Effect(type, value, ETarget::SELF, 0, Application::GameplayInput);
    input.IntId = id;
    input.DelayInFrames = delay;
    return input;
}

}  // namespace

RaceFixture::RaceFixture() {
    constants.NUM_LAPS = 3;
    constants.ARENA_SIZE = 1000;
    constants.DEAL_CARDS_COUNT = 3;
    constants.MAX_SHIELD_VALUE = 50;
    constants.RACE_INACTIVITY_WARNING_TRIGGER_MINUTES = 3;
    constants.RACE_INACTIVITY_TIMEOUT_MINUTES = 4;
    // The empty card gets id 0 and the name "card-0", which the players' decks and the deck "pair"
    // rely on. A test that clears the cards has to add it again first.
    AddCard({});
    players.fill(
        {.selectedDeckCardIDs = std::vector(6, FILLER_CARD), .acceleration = 1, .maxSpeed = 0.5_fx, .durability = 100});
}

int RaceFixture::AddCard(std::vector<CardEffectData> effects, EBehaviourType behaviour, CardData details) {
    // An IntId of 0 counts as not given: the card takes the number of cards already there, so the
    // second card gets 1.
    if (details.IntId == 0) details.IntId = static_cast<int>(cards.CardDatas.size());
    if (details.Id.empty()) details.Id = "card-" + std::to_string(details.IntId);
    details.BehaviourType = behaviour;
    details.CardEffects = std::move(effects);
    return cards.CardDatas.emplace_back(std::move(details)).IntId;
}

void RaceFixture::Create() {
    RaceSetup setup{.Systems = SystemSetup::CreateSystems(), .AllowDebugCommands = allowDebugCommands};
    AssetDatabase& assets = setup.Assets;
    RuntimeConfig& config = setup.Config;
    AddRacePrototypes(assets, cards);
    config.Map = assets.Add("map", MakeRaceMap("Track"));
    // The track and the pads need the id of the map just added, and need it before their own
    // databases are added below.
    track.MapId = config.Map.Id;
    for (SpeedModifierPad& pad : pads) pad.mapId = config.Map.Id;
    config.CardDatabaseHandle = assets.Add("cards", cards);
    config.DeckDatabaseHandle =
        assets.Add("decks", DeckDatabase{.DeckDatas = {{.Id = "pair", .CardIds = {"card-0", "card-0"}}}});
    config.GameConstantsDatabaseHandle = assets.Add("constants", constants);
    config.InitialEffectsDatabaseHandle = assets.Add("effects", initialEffects);
    config.SlipstreamDatabaseHandle = assets.Add("slipstream", SlipstreamDatabase{});
    config.SpeedModifierDatabaseHandle = assets.Add("pads", SpeedModifierDatabase{.SpeedModifierPads = pads});
    config.TrackDetailDatabaseHandle = assets.Add(
        "tracks", TrackDetailDatabase{.TrackDetails = hasTrackRecord ? std::vector{track}
                                                                     : std::vector<TrackDetailDatabase::TrackData>{}});
    config.GameplayInputDatabaseHandle = assets.Add(
        "inputs", GameplayInputDatabase{.InputDatas = {
                                            GameplayInput(CardIDsStatic::MOVE_LEFT_ID, Type::HorizontalMovement, -1),
                                            GameplayInput(CardIDsStatic::MOVE_RIGHT_ID, Type::HorizontalMovement, 1),
                                            GameplayInput(CardIDsStatic::BRAKE_ID, Type::Brake, 0),
                                            GameplayInput(CardIDsStatic::RESPAWN_ID, Type::Respawn, 0, RESPAWN_TICKS),
                                            GameplayInput(CardIDsStatic::PULSE_PICKUP_ID, Type::PulsesUp, 1),
                                        }});
    // `config` refers into `setup`, so this has to come before `setup` is moved into the frame.
    RuntimeConfig::OverrideCardsDataFromServer(cards, config.CardsKeyData);
    frame.reset();
    frame.emplace(std::move(setup));
    _raised = {};
}

// Takes effect at the next Step, so two joins in a row land in the same tick. The record goes out
// with that one tick, while `present` stays set.
void RaceFixture::Join(PlayerSlot player) {
    _next[player.Index()].present = true;
    _next[player.Index()].record = players[player.Index()].ToByteArray();
}

void RaceFixture::CreateWithBoth() {
    Create();
    Join(ME);
    Join(RIVAL);
    Step(3);
}

// The limit of 1000 frames ends the wait if the match does not begin. The racers are placed last,
// so that no tick runs after it.
void RaceFixture::Start() {
    CreateWithBoth();
    Send(ME, EndedCurrentCinematicCommand{});
    while (State() != EGameplayState::Match && frame->Number() < 1000) Step();
    Step();
    Place(ME, 100, 0);
    Place(RIVAL, 200, 2);
}

void RaceFixture::Step(int ticks) {
    for (; ticks > 0; --ticks) {
        frame->Step(_next);
        for (const EventQueue::Entry& entry : frame->Events().Entries()) ++_raised[entry.key.Id];
        // Presence outlives the tick; command, input and record do not. Of the ticks in Step(3),
        // only the first sees a waiting command.
        for (PlayerTick& slot : _next) slot = {.present = slot.present};
    }
}

void RaceFixture::Send(PlayerSlot player, const SimCommand& command) {
    _next[player.Index()].command = EncodeCommand(command);
    Step();
}

// The second tick runs with an empty input, so the press is also released.
void RaceFixture::Press(PlayerSlot player, Input buttons) {
    if (!buttons.PlayerRef.IsValid()) buttons.PlayerRef = player;
    _next[player.Index()].input = buttons.Pack();
    Step(2);
}

void RaceFixture::Hold(PlayerSlot player, Input buttons, int ticks) {
    if (!buttons.PlayerRef.IsValid()) buttons.PlayerRef = player;
    for (; ticks > 0; --ticks) {
        _next[player.Index()].input = buttons.Pack();
        Step();
    }
}

void RaceFixture::Play(PlayerSlot player, int cardId) {
    CardInfo& slot = frame->Resolve(GetDeck(*frame, player).cardsInHand)[0];
    slot = CardFactory::GenerateCardInfo(*frame, player, cardId, false);
    Send(player, PlayCardCommand{slot.UniqueId});
}

// The total counts the laps too: 200 in lap 1 of a 1000 arena gives 1200. A test that changes the
// lap has to do so before this call.
void RaceFixture::Place(PlayerSlot player, Fixed position, int lane) {
    QTransform& place = Racer(player).GetTransform(*frame);
    place.Position.CurrentValue = position;
    place.TotalPosition.CurrentValue = position + Racer(player).Lap.CurrentValue * constants.ARENA_SIZE;
    place.Lane.CurrentValue = lane;
}

void RaceFixture::TearDown() {
    // Collections that are live but unreachable must number exactly one for each loaded event
    // since the last Create.
    if (frame) EXPECT_EQ(frame->LiveCollections() - frame->ReachableCollections(), Raised<EventGameplayLoaded>());
}

}  // namespace tandor::sim::test
