#pragma once

#include <memory>
#include <vector>

#include "client/devtools/tools/editor_drivon_test_part_ui_element.h"
#include "platform/engine/ui/widgets/label.h"
#include "platform/engine/ui/widgets/slider.h"
#include "platform/engine/ui/widgets/text_input.h"

namespace tandor {

class Animator;
class DrivonsAddressablesManager;
class DrivonWrapper;
struct DrivonData;

/// The racer builder: assembles a racer from chosen or random parts, shows it on a stand with its stats, and adds it
/// to the local player's racers, on this device only.
class DrivonBuilderToolCanvasManager : public Component {
public:
    static constexpr const char* PREFERENCE_SAVE_KEY = "Drivon_builder_save_key";
    static constexpr const char* DEFAULT_NAME = "cheated-drivon";

    Ref<kit::DropdownList> drivonTypeDD;
    Ref<kit::DropdownList> drivonFactionDD;
    std::vector<Ref<EditorDrivonTest_PartUIElement>> allPartElements;
    Ref<EditorDrivonTest_PartUIElement> face, top_body, bottom_body, shoulders, arms, legs;
    Ref<ui::Slider> slider;
    Ref<ui::TextInput> nameInput;
    Ref<ui::Label> maxSpeedText, accelerationText, durabilityText, willpowerText;
    /// Where the avatar stands.
    Ref<Object> stand;

    void DrivonTypeValueChange(int newValue);
    void GenerateBot();
    void RandomizeBot();
    void SaveCreatedDrivon();
    void LoadSavedDrivons();
    void RemoveSavedBots();
    void RotateBot();
    void GoToGameMenu();

    /// What the stand shows; none before the first build.
    const std::shared_ptr<DrivonWrapper>& GeneratedDrivon() const { return _generatedDrivonWrapper; }
    bool BotBeingCreated() const { return _botBeingCreated; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    DrivonData MakeDrivonData() const;
    void Build(DrivonData data);
    Task<> CreateBot(std::shared_ptr<DrivonWrapper> drivon);
    void DestroyGeneratedBot();

    Ref<Object> _generatedBot;
    std::shared_ptr<DrivonWrapper> _generatedDrivonWrapper;
    /// Built but perhaps not yet on the stand.
    Ref<Animator> _botAnimator;
    std::shared_ptr<DrivonsAddressablesManager> _drivonsAddressablesManager;
    bool _botBeingCreated = false;
};

}  // namespace tandor
