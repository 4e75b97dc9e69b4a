#pragma once

#include <functional>
#include <string>

#include "platform/base/event.h"
#include "platform/engine/objects/object.h"

namespace tandor {

namespace ui {
class Button;
class Label;
}  // namespace ui
class TestTrackUIController;

/// A card of the test track's card picker.
class TestTrackCardUIButton : public Component {
public:
    Ref<ui::Label> NameText;
    Ref<ui::Button> Button;
    /// The card's `IntId`.
    int Id = 0;
    Ref<TestTrackUIController> controller;

    void Setup(TestTrackUIController& owner, int id, const std::string& name);
    void OnClick();
    /// The chosen card's button stays disabled, and every other is enabled.
    void OnSimulationCardSet(int cardId, int index);
};

/// A hand slot of the test track's slot picker, enabled while a card is chosen.
class TestTrackSlotUIButton : public Component {
public:
    Ref<ui::Label> NameText;
    Ref<ui::Button> Button;
    /// From 0.
    int SlotIndex = 0;
    Ref<TestTrackUIController> controller;

    void Setup(TestTrackUIController& owner, int index);
    void OnClick();
    void OnSimulationCardSet(int cardId, int index);
};

/// The test track's pickers: a card and then a hand slot puts that card into that slot of the local player's hand in
/// the running race. P shows and hides the panels.
class TestTrackUIController : public Component {
public:
    Ref<Object> CardsPanel, SlotsPanel, TestDebugPanel;
    Ref<Object> CardContainer;
    /// The first card's button, and what the others are made from.
    Ref<TestTrackCardUIButton> ButtonElement;
    Template CardTemplate;
    Ref<Object> SlotContainer;
    /// Slot 0's button, and what the others are made from.
    Ref<TestTrackSlotUIButton> SlotElement;
    Template SlotTemplate;

    /// With the chosen card and slot, either -1 for none.
    Event<int, int> EvtSelectedDetail;
    int SelectedCardId = -1;
    int SelectedSlotIndex = -1;

    void SelectCardId(int id);
    void SelectSlotIndex(int index);
    void SendCommand();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void MakeCardButtons();
    void MakeSlotButtons();
};

/// The column of the test track's debug actions, made at start from one template button.
class TestDebugUIButton : public Component {
public:
    Ref<ui::Label> NameText;
    Ref<ui::Button> Button;
    std::function<void()> Action;

    void Setup(const std::string& label, std::function<void()> action);
    void OnClick();
};

class TestDebugPanelUIController : public Component {
public:
    /// A hidden example of the option button, and what each option is made from.
    Ref<TestDebugUIButton> ButtonElement;
    Template ButtonTemplate;

    void CreateDebugOption(const std::string& label, std::function<void()> action);

protected:
    void OnStart() override;
};

/// The three panels over a test-track race.
void AddTestTrackPanels(Object& scene);

}  // namespace tandor
