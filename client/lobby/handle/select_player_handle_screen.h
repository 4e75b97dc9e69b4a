#pragma once

#include "client/screens/ui_screen.h"
#include "platform/engine/ui/widgets/control.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

class BEServicesManager;

/// Where a new player takes one of the backend's proposals as the name that others see.
class SelectPlayerHandleScreen : public UIScreen<> {
public:
    Ref<ui::Button> updatePlayerHandleButton;
    Ref<ui::Button> acceptPlayerHandle;
    Ref<ui::Label> playerHandleText;
    Ref<Object> loadingIndicator;

    void RefreshPlayerHandle() { GeneratePlayerHandle(); }
    void AcceptHandle() { AcceptPlayerHandleAsync(); }

protected:
    void OnCreate() override;
    Task<> Initialize() override { return GeneratePlayerHandle(); }

private:
    Task<> GeneratePlayerHandle();
    Task<> AcceptPlayerHandleAsync();
    void ShowLoading(bool loading);

    Ref<BEServicesManager> _beServices;
};

void BuildLayout(SelectPlayerHandleScreen& screen);

}  // namespace tandor
