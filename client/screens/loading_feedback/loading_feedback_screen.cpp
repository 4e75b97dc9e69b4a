/*
 * Fills a modal message view, then counts down frame by frame until the player may dismiss it.
 * Closing goes back through the view to `CloseScreen`, which runs the opener's callback before
 * closing the request it noted.
 */
#include "client/screens/loading_feedback/loading_feedback_screen.h"

#include "client/app/utilities/action_extenstion_helpers.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/base/time.h"

namespace tandor {

Task<> LoadingFeedbackScreen::Initialize(std::shared_ptr<LoadingFeedbackScreenContext> context) {
    const LoadingFeedbackScreenContext feedback = context ? *context : LoadingFeedbackScreenContext();
    _closeCallback = feedback.CloseCallback;
    _remainingTimeBeforeCloseButton = delayBeforeEnableCloseButton;
    loadingFeedbackUI->HideCloseButton();
    loadingFeedbackUI->SetText(feedback.Message, feedback.Icon, {*this, &LoadingFeedbackScreen::CloseScreen});
    return {};
}

void LoadingFeedbackScreen::OnUpdate() {
    _remainingTimeBeforeCloseButton -= Time::Delta();
    if (_remainingTimeBeforeCloseButton > 0) return;

    loadingFeedbackUI->ShowCloseButton();
    // Taking a frame's delta from the largest float rounds back to the same value, so the button
    // is shown once per `Initialize`.
    _remainingTimeBeforeCloseButton = NEVER;
}

void LoadingFeedbackScreen::CloseScreen() {
    // The callback may open this screen again, for another request.
    const Guid shown = GetGuid();
    ActionExtenstionHelpers::TryInvoke(_closeCallback);
    TandorScreenManager::Close(shown);
}

}  // namespace tandor
