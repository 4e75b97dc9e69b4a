#pragma once

#include <vector>

#include "client/app/settings/environment_config.h"
#include "platform/engine/ui/ui.h"

namespace tandor {
namespace kit {
class DropdownList;
}

class SpectateService;
class SpectateUIController;

/// A tester's panel, only below production: spectate any room by its name and region, or leave it.
class DebugSpectateUIController : public Component {
public:
    static constexpr const char* DEBUG_PARTICIPANT_MASK = "white_mask";
    static constexpr int DEBUG_PRERACE_SECONDS = 10;

    Ref<SpectateUIController> SpectateUIController;
    Ref<kit::DropdownList> environmentDropdown;
    Ref<ui::Label> photonAppIdText;
    Ref<ui::TextInput> RoomInputField;
    Ref<ui::TextInput> RegionInputField;
    Ref<ui::Button> SpectateDebugButton;
    Ref<ui::Button> DisconnectButton;
    /// The panel that is shown only in debug builds.
    Ref<ui::Shape> panel;
    /// What only the menu needs: a race keeps the way out alone.
    std::vector<Ref<Object>> menuControls;
    Event<EnvironmentKind> OnDebugSelectEnvironment;

    void DebugSpectate();
    void DebugDisconnect();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void OnMenuLoaded();
    void OnRaceLoaded();
    void OnEnvironmentChosen(int index);
    static std::string AppIdText();
    static bool IsDebugBuild();

    Ref<SpectateService> _spectateService;
};

void BuildLayout(DebugSpectateUIController& debug);
/// Where the panel stands in the menu, or in a race, beside the race's own bars and buttons.
void PlaceDebugPanel(DebugSpectateUIController& debug, bool racing);

}  // namespace tandor
