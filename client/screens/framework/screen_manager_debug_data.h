#pragma once

#include <map>
#include <vector>

#include "client/screens/appearing/appearing_screens_request.h"
#include "client/screens/framework/screen.h"
#include "client/screens/queue/screen_queue.h"

namespace tandor {

/// A picture of the screen framework's state, for debug views.
struct ScreenManagerDebugData {
    std::map<ScreenTypeId, std::vector<QueueScreenData>> ScreenQueue;
    ScreenList ScreenStack;
    bool IsAppearingProcessorWorking = false;
    ScreenAppearingRequestDebugInformation LastRequestInformation;
    AppearingRequests AppearingScreensRequests;
    std::map<ScreenTypeId, Ref<IScreen>> ScreensCache;
};

}  // namespace tandor
