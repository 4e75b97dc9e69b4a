/*
 * Mirrors the download of the initial assets in the loading view and opens the menu once the
 * download and the view's own start are both done. The events of the addressable manager drive it.
 * A failure offers a retry, and a timer started on enabling warns the player about the connection
 * if it runs out.
 */
#include "client/startup/addressables_loader_ui_manager.h"

#include "client/app/alert_service.h"
#include "client/app/content/menu_loader.h"
#include "client/app/service_locator.h"

namespace tandor {
namespace {

constexpr double SECONDS_UNTIL_ALERT = 90;

}  // namespace

void AddressablesLoaderUIManager::OnCreate() {
    using Self = AddressablesLoaderUIManager;
    if (!addressableManager) addressableManager = Scenes::Find<AddressableManager>(Search::All);
    addressableManager->OnInitialAssetsDownloadProgress.Subscribe(*this, &Self::OnDownloadProgress);
    addressableManager->OnInitialAssetsDownloadCompleted.Subscribe(*this, &Self::OnDownloadCompleted);
    addressableManager->OnInitialAssetsDownloadFailed.Subscribe(*this, &Self::OnDownloadFailed);
}

void AddressablesLoaderUIManager::OnDownloadProgress(float progress, const std::string& size) {
    if (slider) slider->fillAmount = progress;
    SetTextStatus(size);
}

void AddressablesLoaderUIManager::OnDownloadCompleted() {
    // OnStart and the download event both land here, and the count tells the first from the second
    // whichever comes first.
    ++_callbacks;
    SetTextStatus(_callbacks > 1 ? "Launching the game" : "Downloaded, preparing...");
    Log::Info("### AddressablesLoaderUIManager {0} / {1}", _callbacks, CALLBACKS_REQUIRED);
    // An exact match, so a further call cannot load the menu twice.
    if (_callbacks != CALLBACKS_REQUIRED) return;

    ServiceLocator::Get<MenuLoader>()->LoadMenuScene(false);
    addressableManager->OnInitialAssetsDownloadProgress.Unsubscribe(*this);
    addressableManager->OnInitialAssetsDownloadCompleted.Unsubscribe(*this);
}

// The offer is part of the view, because an error popup could be replaced by the next one.
void AddressablesLoaderUIManager::OnDownloadFailed() {
    // The view now reports the failure itself, so the pending alert is called off.
    _awaiter.Stop();
    SetTextStatus("The download failed. Check your connection and try again.");
    if (retryButton) retryButton->SetActive(true);
}

void AddressablesLoaderUIManager::RetryDownload() {
    retryButton->SetActive(false);
    OnDownloadProgress(0, "Connecting...");
    // The failure stopped the timer, so the new attempt gets a full 90 seconds of its own.
    RestartAlertTimer();
    addressableManager->StartOnceThereIsInternet();
}

void AddressablesLoaderUIManager::SetTextStatus(std::string text) {
    if (loadText) loadText->SetText(std::move(text));
}

void AddressablesLoaderUIManager::RestartAlertTimer() {
    // Stops the earlier timer first, so that at most one alert is pending.
    _awaiter.Stop();
    _awaiter = StartRoutine(EShowErrorAlert());
}

Routine AddressablesLoaderUIManager::EShowErrorAlert() {
    co_await Delay(SECONDS_UNTIL_ALERT);
    ServiceLocator::Get<AlertService>()->Show(
        "Oops! It looks like there might be an issue with your internet connection.  "
        "Please check your connection and force quit the app.");
}

}  // namespace tandor
