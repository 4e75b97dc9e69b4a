#pragma once

#include <string>

#include "client/app/content/addressable_manager.h"
#include "platform/engine/ui/ui.h"

namespace tandor {

/// Drives the loading view of the start scene, and moves on to the menu when the initial content is in.
class AddressablesLoaderUIManager : public Component {
public:
    /// The view's own start, and the end of the download, in either order.
    static constexpr int CALLBACKS_REQUIRED = 2;

    /// Found in the scene when it is not set.
    Ref<AddressableManager> addressableManager;

    // These three are optional.
    Ref<ui::Fillable> slider;
    Ref<ui::Label> loadText;
    Ref<Object> retryButton;

    void OnDownloadProgress(float progress, const std::string& size);
    void OnDownloadCompleted();
    void OnDownloadFailed();
    void RetryDownload();

    void SetTextStatus(std::string text);

protected:
    void OnCreate() override;
    void OnEnable() override { RestartAlertTimer(); }
    void OnStart() override { OnDownloadCompleted(); }

private:
    void RestartAlertTimer();
    static Routine EShowErrorAlert();

    int _callbacks = 0;
    RoutineHandle _awaiter;
};

void BuildLayout(AddressablesLoaderUIManager& loader);

}  // namespace tandor
