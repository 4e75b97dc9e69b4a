/*
 * Puts a chosen card into a slot of the running race's hand with two clicks. At start the
 * controller makes a button for each card and each slot; these report to SelectCardId and
 * SelectSlotIndex, and learn through EvtSelectedDetail when to enable or disable themselves. Once
 * a card and a slot are both chosen, SendCommand passes the pair to the game and clears the
 * choice. The debug buttons stand apart from this and simply run the action that they were given.
 */
#include "client/devtools/test_track/test_track_ui_controller.h"

#include "client/app/service_locator.h"
#include "client/content/balancing_manager.h"
#include "client/race/running/sim_runner.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/engine/input/input.h"
#include "platform/engine/ui/widgets/control.h"
#include "platform/engine/ui/widgets/label.h"
#include "simulation/model/commands.h"

namespace tandor {
namespace {

template <class T>
void FindParts(T& button) {
    // Only empty references are filled in, so a part that was assigned beforehand is kept.
    if (!button.Button) button.Button = button.GetObject().template Get<ui::Button>();
    if (!button.NameText) button.NameText = button.GetObject().template GetInChildren<ui::Label>(Search::All);
}

void SetInteractable(const Ref<ui::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void Flip(const Ref<Object>& panel) {
    if (panel) panel->SetActive(!panel->IsActiveSelf());
}

}  // namespace

void TestTrackCardUIButton::Setup(TestTrackUIController& owner, int id, const std::string& name) {
    FindParts(*this);
    controller = owner;
    // Setup subscribes without first unsubscribing, so call it once per button.
    owner.EvtSelectedDetail.Subscribe(*this, &TestTrackCardUIButton::OnSimulationCardSet);
    Id = id;
    GetObject().name = Format("Card Button [{0}]", id);
    if (NameText) NameText->SetText(name);
    if (Button) Button->Clicked.Subscribe(*this, &TestTrackCardUIButton::OnClick);
}

void TestTrackCardUIButton::OnClick() {
    if (controller) controller->SelectCardId(Id);
    // With card 7 clicked, the event (7, -1) has already enabled the other cards, and this
    // disables card 7 itself. The later (-1, -1) matches no card and enables it again, which
    // relies on card ids never being -1.
    SetInteractable(Button, false);
}

void TestTrackCardUIButton::OnSimulationCardSet(int cardId, int) {
    if (cardId != Id) SetInteractable(Button, true);
}

void TestTrackSlotUIButton::Setup(TestTrackUIController& owner, int index) {
    FindParts(*this);
    controller = owner;
    owner.EvtSelectedDetail.Subscribe(*this, &TestTrackSlotUIButton::OnSimulationCardSet);
    SlotIndex = index;
    GetObject().name = Format("Slot Button [{0}]", index);
    if (NameText) NameText->SetText(Format("Hand Slot {0}", index + 1));
    // No card is chosen at first, so a slot cannot be clicked yet.
    SetInteractable(Button, false);
    if (Button) Button->Clicked.Subscribe(*this, &TestTrackSlotUIButton::OnClick);
}

void TestTrackSlotUIButton::OnClick() {
    if (controller) controller->SelectSlotIndex(SlotIndex);
    SetInteractable(Button, false);
}

void TestTrackSlotUIButton::OnSimulationCardSet(int cardId, int index) {
    // The event (-1, -1) disables the slot and (7, -1) enables it. When both values are set, as in
    // (7, 2), the button keeps its state.
    if (cardId < 0) {
        SetInteractable(Button, false);
    } else if (index < 0) {
        SetInteractable(Button, true);
    }
}

void TestTrackUIController::OnCreate() {
    for (const Ref<Object>& panel : {CardsPanel, SlotsPanel, TestDebugPanel}) {
        if (panel) panel->SetActive(false);
    }
}

void TestTrackUIController::OnStart() {
    MakeCardButtons();
    MakeSlotButtons();
}

void TestTrackUIController::MakeCardButtons() {
    const auto balancing = ServiceLocator::TryGet<BalancingManager>();
    const sim::CardDatabase* cards = balancing ? balancing->GetCardDatabase() : nullptr;
    if (!cards || !ButtonElement) return;
    bool first = true;
    for (const sim::CardData& card : cards->CardDatas) {
        Ref<TestTrackCardUIButton> button = ButtonElement;
        // The exchange yields true once, so the first card takes the ready button and each later
        // card gets a new one from the template.
        if (!std::exchange(first, false)) {
            button = CardContainer->AddChild("Card Button", CardTemplate)->Get<TestTrackCardUIButton>();
        }
        button->Setup(*this, card.IntId, card.DisplayName);
    }
}

void TestTrackUIController::MakeSlotButtons() {
    const auto balancing = ServiceLocator::TryGet<BalancingManager>();
    const sim::GameConstantsDatabase* constants = balancing ? balancing->GetConstantsDatabase() : nullptr;
    if (!constants || !SlotElement) return;
    // With a count of 3, index 0 takes the ready button and 1 and 2 are added. The labels read 1
    // to 3, while the command carries 0 to 2.
    for (int index = 0; index < constants->DEAL_CARDS_COUNT; ++index) {
        Ref<TestTrackSlotUIButton> button = SlotElement;
        if (index > 0) button = SlotContainer->AddChild("Slot Button", SlotTemplate)->Get<TestTrackSlotUIButton>();
        button->Setup(*this, index);
    }
}

void TestTrackUIController::OnUpdate() {
    if (!Input::KeyDown(Key::P)) return;
    // Each panel is flipped from its own state, so panels that differ before the key press still
    // differ after it.
    Flip(CardsPanel);
    Flip(SlotsPanel);
    Flip(TestDebugPanel);
}

void TestTrackUIController::SelectCardId(int id) {
    SelectedCardId = id;
    EvtSelectedDetail.Raise(id, SelectedSlotIndex);
}

void TestTrackUIController::SelectSlotIndex(int index) {
    SelectedSlotIndex = index;
    // Only a slot choice can send the command; choosing a card never does, so the card has to come
    // first.
    if (index >= 0 && SelectedCardId >= 0) SendCommand();
}

// The panels are meant for a running race; without one the choice is only cleared.
void TestTrackUIController::SendCommand() {
    const Ref<sim::SimGame> game = SimRunner::DefaultGame();
    if (game) {
        game->SendCommand(sim::AddTestCardCommand{.CardId = SelectedCardId, .Index = SelectedSlotIndex});
    } else {
        Log::Warning("[TestTrackUIController] No race is running, so card {0} goes into no hand.", SelectedCardId);
    }
    // The fields are cleared after the command has taken their values and before the event is
    // raised, so a listener that reads them sees the same -1 as in its arguments.
    SelectedCardId = -1;
    SelectedSlotIndex = -1;
    EvtSelectedDetail.Raise(-1, -1);
}

void TestDebugUIButton::Setup(const std::string& label, std::function<void()> action) {
    FindParts(*this);
    GetObject().name = "Debug Button: " + label;
    if (NameText) NameText->SetText(label);
    Action = std::move(action);
    if (Button) Button->Clicked.Subscribe(*this, &TestDebugUIButton::OnClick);
    // Setup also shows the button, so an option appears even if its object was inactive.
    GetObject().SetActive(true);
}

void TestDebugUIButton::OnClick() {
    if (Action) Action();
}

void TestDebugPanelUIController::CreateDebugOption(const std::string& label, std::function<void()> action) {
    // Options become children of this panel's own object in the order of the calls. The label
    // names the object at first, and Setup then renames it.
    GetObject().AddChild(label, ButtonTemplate)->Get<TestDebugUIButton>()->Setup(label, std::move(action));
}

}  // namespace tandor
