#pragma once

#include <limits>

#include "client/screens/loading_feedback/loading_feedback_ui.h"
#include "client/screens/ui_screen.h"

namespace tandor {

/// What a `LoadingFeedbackScreen` shows.
struct LoadingFeedbackScreenContext {
    std::string Message;
    LoadingFeedbackUI::FeedbackUISprite Icon = LoadingFeedbackUI::FeedbackUISprite::None;
    /// Called when the player closes the screen, and not when its opener does.
    Callback<> CloseCallback;
};

/// The modal message of work in progress or of its result. After a while the player may close it, in case it is stuck.
class LoadingFeedbackScreen : public UIScreen<LoadingFeedbackScreenContext> {
public:
    Ref<LoadingFeedbackUI> loadingFeedbackUI;
    /// Seconds.
    float delayBeforeEnableCloseButton = 10;

    void CloseScreen() override;

protected:
    Task<> Initialize(std::shared_ptr<LoadingFeedbackScreenContext> context) override;
    void OnUpdate() override;

private:
    static constexpr float NEVER = std::numeric_limits<float>::max();

    Callback<> _closeCallback;
    float _remainingTimeBeforeCloseButton = NEVER;
};

void BuildLayout(LoadingFeedbackScreen& screen);

}  // namespace tandor
