/*
 * Keeps one racer's hand in step with the simulation: it waits for a valid player and a verified
 * frame, has the derived layout make the widgets, then fills, greys and removes cards as events
 * arrive. TryInit() is the gate, tried both by the frame-by-frame wait and by the gameplay-loaded
 * event, and whichever first succeeds does the work. Card and bot handlers compare the event's
 * player with _assignedPlayer, so setting that field turns the hand to another racer. Deals fill
 * _activeCards by place, while bot events set _spendable, from which playability is shown.
 */
#include "client/race_view/hand/cards_ui_canvas_manager_base.h"

#include "client/accounts/players/players_data_manager.h"
#include "client/app/audio/audio_manager.h"
#include "client/app/service_locator.h"
#include "client/content/balancing_manager.h"
#include "client/content/racers/bot_wrapper.h"
#include "client/race/input/input_manager.h"
#include "client/race/participants/players_ref_container.h"
#include "client/race/race_dispatcher.h"
#include "client/race/running/photon_quantum_helper.h"
#include "client/race/spectator/spectate_service.h"
#include "client/race_view/spectator/spectated_camera.h"
#include "simulation/model/databases/card_database.h"
#include "simulation/model/setup/runtime_player.h"
#include "simulation/model/sim_frame.h"

namespace tandor {
namespace {

const sim::CardDatabase& Cards() {
    return *ServiceLocator::Get<BalancingManager>()->GetCardDatabase();
}

}  // namespace

void CardsUICanvasManagerBase::OnCreate() {
    using Self = CardsUICanvasManagerBase;
    sim::SimDispatcher& race = RaceDispatcher();
    race.SubscribeOnce<sim::EventGameplayLoaded>(*this, &Self::GameLoaded);
    race.On<sim::EventCardDealt>().Subscribe(*this, &Self::CardDealt);
    race.On<sim::EventCardRemoved>().Subscribe(*this, &Self::OnCardRemoved);
    race.On<sim::EventRaceEnded>().Subscribe(*this, &Self::RaceEnded);

    // The three events differ in type but all carry the bot, so one generic lambda serves them.
    const auto follow = [this](const auto& event) { UpdateCardInHandState(event.bot); };
    race.On<sim::EventBotPulsesChanged>().Subscribe(*this, follow);
    race.On<sim::EventBotDead>().Subscribe(*this, follow);
    race.On<sim::EventBotRespawn>().Subscribe(*this, follow);
}

Routine CardsUICanvasManagerBase::WaitForPlayer() {
    Log::Info("[{0}] > Start() > Before WaitUntil()", ClassName(typeid(*this)));
    while (!TryInit()) co_await NextFrame();
}

bool CardsUICanvasManagerBase::TryInit() {
    if (_isInitialized) return true;
    _isSpectator = ServiceLocator::ContainsInstanceOf<SpectateService>();
    _assignedPlayer =
        _isSpectator ? PlayersRefContainer::SpectatorInitialPlayerRef : PlayersRefContainer::MainPlayerRef();
    // Init() may look up the faction power, which reads this player's data from the frame without
    // a null check, so both must exist before going on.
    const sim::SimFrame* frame = PhotonQuantumHelper::HasAVerifiedFrame();
    if (!_assignedPlayer.IsValid() || !frame || !frame->GetPlayerData(_assignedPlayer)) return false;

    Log::Info("[{0}] > Start() > After WaitUntil()", ClassName(typeid(*this)));
    Log::Info("[{0}] > Init()", ClassName(typeid(*this)));
    _isInitialized = true;
    Init();
    ServiceLocator::Get<AudioManager>()->PlayStartingHand();
    if (const auto input = ServiceLocator::TryGet<InputManager>())
        input->CardKeyDown.Subscribe(*this, &CardsUICanvasManagerBase::PlayCardFromInput);
    return true;
}

void CardsUICanvasManagerBase::GameLoaded(const sim::EventGameplayLoaded& event) {
    // A slow frame runs many ticks, so the match can start before the routine has had its turn.
    if (!TryInit()) return;
    // The event carries the decks of several players; the others are passed over.
    for (const sim::PlayerAndDeck& entry : event.Frame().Resolve(event.data.playerAndDeck)) {
        if (entry.playerRef == _assignedPlayer) UpdateCardsInHandData(event.Frame(), entry.deck);
    }
    ConfigureFactionPower();
    _handShown = true;
}

void CardsUICanvasManagerBase::CardDealt(const sim::EventCardDealt& event) {
    if (!_isInitialized || event.PlayerId != _assignedPlayer) return;
    UpdateCardsInHandData(event.Frame(), event.Deck);
    // A refilled widget may still have the look of its last card, so the last known pulses are
    // applied without waiting for a bot event.
    ShowWhatIsPlayable();
}

// Each place is looked up by itself: an empty one before it must not shift its card.
void CardsUICanvasManagerBase::UpdateCardsInHandData(const sim::SimFrame& frame, const sim::Deck& deck) {
    int place = 0;
    for (const sim::CardInfo& held : frame.Resolve(deck.cardsInHand)) {
        // The place is counted before anything is skipped. With unique ids 7, 0, 9 the cards land
        // at indexes 0 and 2, and index 1 is left as it is.
        const int index = place++;
        const sim::CardData* card = held.UniqueId > 0 ? Cards().GetCardData(held.CardId) : nullptr;
        if (!card || index >= std::ssize(_activeCards)) continue;

        if (!_activeCards[index]) _activeCards[index] = TakeSpare(index);
        // A widget whose card is still live ignores this call, so going through the whole hand at
        // each deal changes just the places that were used.
        _activeCards[index]->PopulateCardData({held.UniqueId, *card});
    }
}

const sim::CardData* CardsUICanvasManagerBase::FindFactionPower() const {
    const auto players = ServiceLocator::TryGet<PlayersDataManager>();
    const sim::SimFrame* frame = PhotonQuantumHelper::HasAVerifiedFrame();
    if (!players || !frame) return nullptr;

    const auto player = players->ContainsPlayerData(frame->GetPlayerData(_assignedPlayer)->playfabId.value_or(""));
    const auto racer = player ? player->TryGetSelectedDrivon() : nullptr;
    // A racer open to all factions has no power of its own.
    if (!racer || racer->botData->FactionType() == sim::EFactionTypes::All) return nullptr;
    return Cards().GetCardData(racer->botData->FactionType(), sim::ELogicCardTypes::FactionPower);
}

void CardsUICanvasManagerBase::ConfigureFactionPower() {
    // The power is not dealt from the deck, so its definition's IntId serves as the unique id too.
    if (const sim::CardData* power = FindFactionPower()) factionPowerCard->PopulateCardData({power->IntId, *power});
}

void CardsUICanvasManagerBase::UpdateCardInHandState(const sim::Bot& bot) {
    if (bot.PlayerId != _assignedPlayer) return;
    const bool isBlocked =
        bot.HealthAttribute.BotIsDead() || bot.IsStunned || bot.IsDead || bot.IsCoreBoosting || bot.IsIncorporeal;
    // None differs from zero: with 0 pulses a card that costs 0 is still playable, while a blocked
    // racer can play nothing.
    _spendable = isBlocked ? std::nullopt : std::optional(bot.Pulses.CurrentValue.AsInt());
    ShowWhatIsPlayable();
}

void CardsUICanvasManagerBase::ShowWhatIsPlayable() {
    const auto show = [this](GameplayCardUI& card) {
        if (_spendable)
            card.UpdateCardFromPulsePips(*_spendable);
        else
            card.DisableCard();
    };
    for (const Ref<GameplayCardUI>& card : _activeCards) {
        if (card) show(*card);
    }
    show(*factionPowerCard);
}

void CardsUICanvasManagerBase::OnCardRemoved(const sim::EventCardRemoved& event) {
    if (event.PlayerId != _assignedPlayer) return;
    for (const Ref<GameplayCardUI>& card : _activeCards) {
        // CardUsed() is tested first because an unused widget is sure to have an assigned card.
        // RemoveCard() does not raise OnGameplayCardPlayed itself, so the widget keeps its place
        // and the next deal can fill it again.
        if (card && !card->CardUsed() && card->AssignedCard()->UniqueId == event.RemovedCardInfo.UniqueId)
            return card->RemoveCard();
    }
}

// A spectator goes on seeing the hand that the racer finished with.
void CardsUICanvasManagerBase::RaceEnded() {
    if (IsSpectating()) return;
    // Found through the object tree because _activeCards holds neither the spares nor the power
    // card.
    for (const Ref<GameplayCardUI>& card : GetObject().GetAllInChildren<GameplayCardUI>(Search::All))
        card->DisableCardsAtRaceEnd();
}

void CardsUICanvasManagerBase::PlayCardFromInput(Key key) {
    // Counts on the digit keys being consecutive. With four places, 1 to 4 give 0 to 3 and play
    // the hand, and 5 gives 4, which plays the power as Q does. Keys before 1 give a negative
    // place and are ignored.
    const int place = static_cast<int>(key) - static_cast<int>(Key::Digit1);
    if (key == Key::Q || place == std::ssize(_activeCards)) return factionPowerCard->PlayCard();
    if (place >= 0 && place < std::ssize(_activeCards) && _activeCards[place]) _activeCards[place]->PlayCard();
}

}  // namespace tandor
