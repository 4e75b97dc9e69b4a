/*
 * Runs the screen on which a player edits a custom deck. SetDeck takes a working copy, then builds
 * the rules, slots, bars and collection. An add or a removal changes that copy and calls
 * ShowDeckData, which redraws the slots and numbers from the deck and tests the collection against
 * the rules again. Saving hands the copy to DecksService, and the screen closes once the answer
 * reports success.
 */
#include "client/competition_view/deck_builder/deck_builder_screen.h"

#include <algorithm>

#include "client/app/service_locator.h"
#include "client/competition/decks_service.h"
#include "client/competition_view/deck_builder/card_pulses_item.h"
#include "client/competition_view/deck_builder/deck_builder_card.h"
#include "client/competition_view/deck_builder/deck_builder_message_log.h"
#include "client/competition_view/deck_builder/deck_card_info_popup.h"
#include "client/competition_view/deck_builder/rule_description.h"
#include "client/content/balancing_manager.h"
#include "client/screens/alerts/error_popup.h"
#include "platform/base/log.h"
#include "platform/base/random.h"

namespace tandor {
namespace {

using sim::CardData;

const std::vector<CardData>& AllCards() {
    return ServiceLocator::Get<BalancingManager>()->GetCardDatabase()->CardDatas;
}

std::vector<CardData> CollectibleCardsByName() {
    std::vector<CardData> cards = AllCards();
    // Cards with a techCard value are kept out of the collection and out of the filter counts.
    std::erase_if(cards, [](const CardData& card) { return !card.techCard.empty(); });
    // Comparing lower-case names keeps capitals from affecting the order.
    std::ranges::sort(cards, {}, [](const CardData& card) { return ToLower(card.DisplayName); });
    return cards;
}

bool Passes(const CardData& card, DeckBuilderScreen::CardFilter filter) {
    // An empty filter lets all cards through.
    return !filter || card.CardType == *filter;
}

bool Holds(const std::vector<DeckBuilderMessageDTO>& messages, const DeckBuilderMessageDTO& message) {
    return std::ranges::find(messages, message) != messages.end();
}

SharedDeck NewDeck() {
    return std::make_shared<DeckView>(
        DeckView{.IconId = std::string(Random::Pick(DecksService::CustomIconNames)), .DisplayName = "generated"});
}

}  // namespace

Task<> DeckBuilderScreen::Initialize(std::shared_ptr<DeckBuilderScreenContext> context) {
    SetDeck(context ? context->Deck : nullptr);
    cardInfoPopup->HidePopup();
    OnFilterAll();
    return {};
}

Task<> DeckBuilderScreen::OnHidden() {
    OnHideDeckRules();
    return {};
}

void DeckBuilderScreen::SetDeck(const SharedDeck& deck) {
    // Editing a clone leaves the caller's deck as it was if the player quits without saving.
    _deck = deck ? deck->Clone() : NewDeck();
    // This snapshot is what GoBackTriggered compares with. It is taken after a new deck got its
    // random icon, so an untouched new deck closes without a question.
    _uneditedDeck = *_deck;
    deckName->SetTextWithoutNotify(_deck->DisplayName);
    ShowIcon();
    ListRules();
    AddMissingSlots();
    // The bars depend on the card database, not on the deck, so they are built once and reused for
    // later decks.
    if (pulses.empty()) AddPulseBars();
    ListCollection();
    // This comes last because it needs the rules, the slots and the collection cards made above.
    // Passing false keeps refusals that already hold at opening from being announced.
    ShowDeckData(false);
}

void DeckBuilderScreen::ListRules() {
    _deckRules = DeckRulesFactory::GetBasicRules();
    rulesContainer->DestroyChildren();
    for (const auto& rule : _deckRules)
        rulesContainer->AddChild("Rule", ruleTemplate)->Get<RuleDescription>()->SetDescription(*rule);
}

void DeckBuilderScreen::AddMissingSlots() {
    // Slots are added but never removed here. With a limit of 12, a deck of 14 cards gets 14
    // slots, and ShowSlots hides the spare ones when a smaller deck follows.
    while (std::ssize(cardsInDeck) <
           std::max<std::ptrdiff_t>(std::ssize(_deck->CardIds), DecksService::CardPerCustomDeck()))
        cardsInDeck.push_back(deckContainer->AddChild("Slot", deckSlotTemplate)->Get<DeckBuilderCard>());
}

void DeckBuilderScreen::AddPulseBars() {
    int highestCost = 0;
    for (const CardData& card : AllCards()) highestCost = std::max<int>(highestCost, card.PulseCost);
    // Costs start at 1, because SetEmpty treats 0 as "keep the index". If the highest cost is 5
    // there are five bars, and cards that cost 0 are counted in none.
    for (int cost = 1; cost <= highestCost; ++cost)
        pulses.emplace_back(pulsesContainer->AddChild("Pulses", pulseTemplate)->Get<CardPulsesItem>())->SetEmpty(cost);
}

void DeckBuilderScreen::ListCollection() {
    const DeckBuilderCard::Action add{*this, &DeckBuilderScreen::OnAddCardToTheDeck};
    // The lambda holds its own copy of the add action, since it is called long after this method
    // has returned.
    const DeckBuilderCard::Action info{
        *this, [this, add](const CardData& card) { cardInfoPopup->ShowPopup(card, true, false, add); }};
    const std::vector<CardData> cards = CollectibleCardsByName();

    collectionContainer->DestroyChildren();
    // The list must be cleared along with the children, or it would go on referring to cards that
    // were destroyed.
    cardsInCollection.clear();
    for (const CardData& card : cards) {
        cardsInCollection.push_back(
            collectionContainer->AddChild(card.Id, collectionCardTemplate)->Get<DeckBuilderCard>());
        cardsInCollection.back()->SetCard(card, {.onAdd = add, .onInfo = info});
    }
    // The counts come from the full collection, so they do not change with the filter in use or
    // with the deck.
    for (const FilterControl& control : filters)
        control.count->SetText(
            ToText(std::ranges::count_if(cards, [&](const CardData& card) { return Passes(card, control.filter); })));
}

void DeckBuilderScreen::ShowIcon() {
    deckIcon->sprite = _deck->IconSprite();
    deckIconBackground->color = _deck->BGColor();
}

void DeckBuilderScreen::ShowDeckData(bool showMessageUpdate) {
    const std::vector<CardData> cards = _deck->Cards();
    ShowSlots(cards);
    UpdateNumbers(cards);
    FilterCards(showMessageUpdate);
}

void DeckBuilderScreen::ShowSlots(const std::vector<CardData>& cards) {
    const DeckBuilderCard::Action remove{*this, &DeckBuilderScreen::OnRemoveCardFromDeck};
    const DeckBuilderCard::Action info{
        *this, [this, remove](const CardData& card) { cardInfoPopup->ShowPopup(card, false, true, remove); }};
    for (int i = 0; i < std::ssize(cardsInDeck); ++i) {
        DeckBuilderCard& slot = *cardsInDeck[i];
        if (i < std::ssize(cards)) {
            slot.SetCard(cards[i], {.onInfo = info, .onRemove = remove});
        } else {
            slot.SetEmptyCard();
            // SetEmptyCard has just activated the slot, so this must follow it. With a limit of
            // 12, 14 slots and 11 cards, index 11 stays as a blank slot while 12 and 13 are
            // hidden.
            slot.SetActive(i < DecksService::CardPerCustomDeck());
        }
    }
}

void DeckBuilderScreen::UpdateNumbers(const std::vector<CardData>& cards) {
    const int count = static_cast<int>(cards.size());
    const int limit = DecksService::CardPerCustomDeck();
    // The first number is the room left, not the cards held: 5 cards of 12 give "7/12". A deck
    // over the limit shows 0 instead of a negative number.
    cardsLeft->SetText(Format("{0}/{1}", std::max(limit - count, 0), limit));

    double totalCost = 0;
    for (const CardData& card : cards) totalCost += card.PulseCost;
    // The test for an empty deck avoids dividing by zero. Costs of 1, 2 and 2 give "1.67", and 1
    // and 2 give "1.5".
    pulseAverage->SetText(cards.empty() ? "0" : Format("{0:0.##}", totalCost / count));
    for (const auto& bar : pulses)
        bar->Setup(static_cast<int>(std::ranges::count(cards, bar->Index, &CardData::PulseCost)));

    const auto shares = _deck->Statistics();
    statistics->values.assign(shares.begin(), shares.end());
}

void DeckBuilderScreen::FilterCards(bool showMessageUpdate) {
    std::vector<DeckBuilderMessageDTO> messages, news;
    for (const auto& card : cardsInCollection) {
        const auto message = FilterCard(*card);
        // Many cards are often refused with the same message, which is collected once per pass.
        if (!message || Holds(messages, *message)) continue;
        messages.push_back(*message);
        // A message counts as news if the previous pass did not have it. One that stays true is
        // not repeated, but one that went away and returns is announced again.
        if (!Holds(_filteredDTOs, *message)) news.push_back(*message);
    }
    // The memory is updated in silent passes too, so what was refused then is already known at the
    // next add.
    _filteredDTOs = std::move(messages);
    if (showMessageUpdate) messageLog->ShowMessage(news);
}

std::optional<DeckBuilderMessageDTO> DeckBuilderScreen::FilterCard(DeckBuilderCard& card) const {
    // The first rule that refuses decides the reason shown, so the order of the rules matters.
    for (const auto& rule : _deckRules) {
        const DeckRuleVerdict verdict = rule->FilterCard(card.CardData, _deck.get());
        if (!verdict.refused) continue;
        card.SetFilteredState(verdict.description);
        return verdict.message;
    }
    // The filtered flag outlasts a pass, so a card that is allowed again has to be cleared
    // explicitly.
    card.SetUnfilteredState();
    return std::nullopt;
}

void DeckBuilderScreen::OnAddCardToTheDeck(const CardData& card) {
    if (_deck->NoneMutable) return Log::Error("Deck is immutable");
    // The info popup is given this same action and can call it without the card's add button, so
    // the limit is checked here as well.
    if (std::ssize(_deck->CardIds) >= DecksService::CardPerCustomDeck())
        return Log::Error("Deck card limit is reached");
    _deck->AddCard(card);
    // An add announces new refusals, while removals pass false and update the cards quietly.
    ShowDeckData(true);
}

void DeckBuilderScreen::OnRemoveCardFromDeck(const CardData& card) {
    if (_deck->NoneMutable) return Log::Error("Deck is immutable");
    _deck->RemoveCard(card);
    ShowDeckData(false);
}

void DeckBuilderScreen::OnRemoveAll() {
    _deck->RemoveAllCards();
    ShowDeckData(false);
}

void DeckBuilderScreen::OnFilter(CardFilter filter) {
    // SetCard activates a card, so after the collection is rebuilt the filter has to be applied
    // again.
    for (const auto& card : cardsInCollection) card->SetActive(Passes(card->CardData, filter));
    // The button of the filter in use is disabled, which also marks it as the current one.
    for (const FilterControl& control : filters) control.button->SetInteractable(control.filter != filter);
}

bool DeckBuilderScreen::IsComplete() const {
    // The count must match exactly; a deck over the limit is as incomplete as one below it.
    return std::ssize(_deck->CardIds) == DecksService::CardPerCustomDeck();
}

void DeckBuilderScreen::SaveDeck() {
    if (_deck->NoneMutable) return;
    if (!IsComplete())
        return messageLog->ShowMessage({DeckBuilderMessageDTO{"Complete your card selection before saving"}});
    // The overlay stays up until OnSaveAnswered takes it down, whatever the result. After a
    // failure the screen remains open with the edits intact.
    saveOverlay->SetActive(true);
    DecksService::SaveDeck(_deck, {*this, &DeckBuilderScreen::OnSaveAnswered});
}

void DeckBuilderScreen::OnSaveAnswered(bool success, const std::string& message) {
    saveOverlay->SetActive(false);
    if (success) return CloseScreen();
    ErrorPopup::Show("Oops", "Failed to save deck. Reason: " + message, "Ok", {});
}

void DeckBuilderScreen::GoBackTriggered() {
    if (*_deck == _uneditedDeck) return CloseScreen();

    const Callback<> quit{*this, &DeckBuilderScreen::CloseScreen};
    // "Yes" goes through SaveDeck, so the screen closes when the save succeeds. An incomplete deck
    // gets no offer to save, since SaveDeck would turn it down.
    if (IsComplete()) {
        ErrorPopup::Show("Save changes?", "", "No", quit, "Yes", {*this, &DeckBuilderScreen::SaveDeck},
                         IconStates::Info);
    } else {
        ErrorPopup::Show("Do you want to quit?", "Complete the cards selection before.", "Quit anyway", quit,
                         "Finish my deck", {}, IconStates::Info);
    }
}

}  // namespace tandor
