/*
 * Shows one message with a spinner or an icon, and forwards a close press to the callback that
 * came with that message.
 */
#include "client/screens/loading_feedback/loading_feedback_ui.h"

#include "client/app/utilities/action_extenstion_helpers.h"

namespace tandor {

void LoadingFeedbackUI::SetText(std::string message, FeedbackUISprite sprite, Callback<> closeCallback) {
    _closeCallback = std::move(closeCallback);
    messageText->SetText(std::move(message));
    // `None` turns the spinner on and the icon off; `Error` does the reverse, so the two are not
    // shown together.
    loadingSpinner->SetActive(sprite == FeedbackUISprite::None);
    icon->SetActive(sprite != FeedbackUISprite::None);
    SetIcon(sprite);
}

void LoadingFeedbackUI::SetIcon(FeedbackUISprite sprite) {
    switch (sprite) {
        case FeedbackUISprite::Payment: icon->overrideSprite = paymentSprite; break;
        case FeedbackUISprite::Success: icon->overrideSprite = successSprite; break;
        case FeedbackUISprite::Error: icon->overrideSprite = errorSprite; break;
        // Clears the override, so no sprite stays from an earlier message.
        default: icon->overrideSprite = {};
    }
}

void LoadingFeedbackUI::ShowCloseButton() {
    if (closeButton) closeButton->SetActive(true);
}

void LoadingFeedbackUI::OnClose() {
    ActionExtenstionHelpers::TryInvoke(_closeCallback);
}

}  // namespace tandor
