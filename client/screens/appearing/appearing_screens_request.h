#pragma once

#include <deque>
#include <optional>

#include "client/screens/framework/screen_data.h"

namespace tandor {

/// One step of what the player sees: these screens hide, then those show, each in list order.
struct AppearingScreensRequest {
    ScreenList ScreensToShow;
    ScreenList ScreensToHide;
    tandor::CompletionSource<> CompletionSource;
};

using AppearingRequests = std::deque<AppearingScreensRequest>;

/// How far the latest request has come.
struct ScreenAppearingRequestDebugInformation {
    std::optional<AppearingScreensRequest> Request;
    bool HideScreensProcessed = false;
    bool ShowScreensProcessed = false;
};

}  // namespace tandor
