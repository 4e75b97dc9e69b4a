#pragma once

#include <vector>

#include "client/screens/ui_screen.h"

namespace tandor {

/// Greets a new player over the lobby.
class FTUEScreen : public UIScreen<> {
public:
    std::vector<Ref<Object>> screensToHide;
    Ref<Object> introScreen;

protected:
    Task<> Initialize() override {
        for (const Ref<Object>& screen : screensToHide) screen->SetActive(false);
        introScreen->SetActive(true);
        return {};
    }
};

void BuildLayout(FTUEScreen& screen);

}  // namespace tandor
