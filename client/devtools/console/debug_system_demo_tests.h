#pragma once

#include "client/devtools/console/debug_system_setting.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// A demo panel of the debug console: shows and changes who the console is for, and writes sample entries.
class DebugSystemDemoTests : public Component {
public:
    Ref<ui::Label> labelRole;

    void ChangeRole(int role);
    void LogInfo_1();
    void LogWarning_1();
    void LogError_1();
    void LogInfo_100();
    void LogWarning_100();
    void LogError_100();
    /// Throws inside the button's handler, whose dispatch reports it.
    void LogException();
    void LogRandom_100();
    void LogRandomChannel_100();

protected:
    void OnCreate() override { ShowRole(); }

private:
    void ShowRole();
};

}  // namespace tandor
