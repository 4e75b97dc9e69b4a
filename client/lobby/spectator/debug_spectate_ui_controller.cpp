/*
 * Runs a debug panel where a tester can watch a room by its name and region, choose an
 * environment, or leave a race. The spectate service reports when a menu or a race has loaded, and
 * the panel is placed and trimmed to match. DebugSpectate makes up a live event from the typed
 * room and region and hands it to the spectate controller, which must be set before the button is
 * pressed. The environment in use is raised through OnDebugSelectEnvironment at each menu load and
 * after each choice.
 */
#include "client/lobby/spectator/debug_spectate_ui_controller.h"

#include "client/app/content/addressable_manager.h"
#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/app/time/time_service.h"
#include "client/kit/fields.h"
#include "client/lobby/spectator/spectate_ui_controller.h"
#include "client/race/spectator/spectate_service.h"
#include "platform/base/describe.h"

namespace tandor {
namespace {

EnvironmentSettingsProvider& Environment() {
    return *ServiceLocator::Get<EnvironmentSettingsProvider>();
}

// The id doubles as the nickname, since no real player stands behind it.
ParticipantsPreRaceData DebugParticipant(const std::string& id) {
    return {.playerId = id,
            .nickName = id,
            .customData = {.maskUrl = DebugSpectateUIController::DEBUG_PARTICIPANT_MASK,
                           .maskName = DebugSpectateUIController::DEBUG_PARTICIPANT_MASK}};
}

}  // namespace

void DebugSpectateUIController::OnCreate() {
    _spectateService = ServiceLocator::Get<SpectateService>();
    _spectateService->MenuLoaded.Subscribe(*this, &DebugSpectateUIController::OnMenuLoaded);
    _spectateService->RaceLoaded.Subscribe(*this, &DebugSpectateUIController::OnRaceLoaded);
    SpectateDebugButton->Clicked.Subscribe(*this, &DebugSpectateUIController::DebugSpectate);
    DisconnectButton->Clicked.Subscribe(*this, &DebugSpectateUIController::DebugDisconnect);

    std::vector<std::string> names;
    for (const auto& entry : Enumerators<EnvironmentKind>()) names.emplace_back(entry.name);
    environmentDropdown->SetOptions(names);
    // Set without notifying, so that showing the current environment does not count as choosing
    // one. The cast needs each kind's value to equal its position in the list of names.
    environmentDropdown->SetValueWithoutNotify(static_cast<int>(Environment().SelectedEnvironment()));
    environmentDropdown->ValueChanged.Subscribe(*this, &DebugSpectateUIController::OnEnvironmentChosen);
    // Its list's arrow comes with the initial content.
    const auto content = ServiceLocator::TryGet<AddressableManager>();
    if (content && !content->InitialAssetsDownloaded()) {
        content->OnInitialAssetsDownloadCompleted.Subscribe(*this, &DebugSpectateUIController::OnMenuLoaded);
    }
    // It is made with the menu that has just loaded.
    OnMenuLoaded();
}

bool DebugSpectateUIController::IsDebugBuild() {
    // This relies on the order of the enumerators: a kind whose value is below PROD counts as
    // debug, and one placed after PROD would hide the panel.
    return Environment().SelectedEnvironment() < EnvironmentKind::PROD;
}

std::string DebugSpectateUIController::AppIdText() {
    return "photonAppID:" + Environment().GetPhotonAppid();
}

void DebugSpectateUIController::OnEnvironmentChosen(int index) {
    // The choice is turned back into a kind through its name, not its index. An index outside the
    // options makes at() throw, and a name that matches no kind is ignored.
    const std::optional<EnvironmentKind> kind =
        EnumFromName<EnvironmentKind>(environmentDropdown->Options().at(static_cast<std::size_t>(index)));
    if (!kind) return;
    photonAppIdText->SetText(AppIdText());
    OnDebugSelectEnvironment.Raise(*kind);
}

// Runs on creation, at each menu load and when the initial content arrives, so it works out the
// whole state afresh each time.
void DebugSpectateUIController::OnMenuLoaded() {
    PlaceDebugPanel(*this, false);
    const bool debug = IsDebugBuild();
    const auto content = ServiceLocator::TryGet<AddressableManager>();
    // Without an AddressableManager there is no download to wait for, so the environment alone
    // decides.
    panel->GetObject().SetActive(debug && (!content || content->InitialAssetsDownloaded()));
    DisconnectButton->GetObject().SetActive(debug);
    photonAppIdText->SetText(AppIdText());
    OnDebugSelectEnvironment.Raise(Environment().SelectedEnvironment());
}

void DebugSpectateUIController::OnRaceLoaded() {
    PlaceDebugPanel(*this, true);
}

void DebugSpectateUIController::OnUpdate() {
    // In a race the button is switched off with the other menu controls, so the fields need no
    // checking then.
    if (!SpectateDebugButton->GetObject().IsActiveInHierarchy()) return;
    SpectateDebugButton->SetInteractable(!RoomInputField->Text().empty() && !RegionInputField->Text().empty());
}

void DebugSpectateUIController::DebugSpectate() {
    auto liveEvent = std::make_shared<LiveEventData>();
    liveEvent->raceId = RoomInputField->Text();
    liveEvent->regionCode = RegionInputField->Text();
    // With 1000 on the clock, the made-up pre-race ends at 1010.
    liveEvent->preraceEndAt = TimeService::NowLong() + DEBUG_PRERACE_SECONDS;
    liveEvent->participantsPreRaceData = {DebugParticipant("randomId1"), DebugParticipant("randomId2")};
    SpectateUIController->ShowPreraceRoom(liveEvent);
}

void DebugSpectateUIController::DebugDisconnect() {
    // The leave button is visible in the menu too, where there is nothing to leave and a press
    // must not reload the menu.
    if (!_spectateService->IsSpectating) return;
    Log::Warning("Disconnecting Spectator");
    _spectateService->LoadMenuSpectatorScene();
}

}  // namespace tandor
