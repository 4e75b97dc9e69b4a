#pragma once

#include <memory>

namespace tandor {

class ScreenSettingsProvider;

/// Every screen that the client can open.
std::shared_ptr<ScreenSettingsProvider> MakeScreenCatalogue();

}  // namespace tandor
