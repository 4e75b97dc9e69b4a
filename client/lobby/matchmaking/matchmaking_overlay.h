#pragma once

#include <memory>

#include "client/screens/ui_screen.h"

namespace tandor {

/// Who hears that a `MatchmakingOverlay` has closed.
struct MatchmakingOverlayContext {
    Callback<> OnClosed;
};

/// Covers the arena lobby while an opponent is sought.
class MatchmakingOverlay : public UIScreen<MatchmakingOverlayContext> {
protected:
    Task<> Initialize(std::shared_ptr<MatchmakingOverlayContext> context) override {
        _onClosed = context ? context->OnClosed : nullptr;
        return {};
    }

    Task<> OnHidden() override {
        _onClosed();
        return {};
    }

private:
    Callback<> _onClosed;
};

void BuildLayout(MatchmakingOverlay& overlay);

}  // namespace tandor
