#pragma once

#include <string>

#include "platform/engine/ui/ui.h"

namespace tandor {

/// The view of the loading feedback: a message under a spinner or an icon, and a close button.
class LoadingFeedbackUI : public Component {
public:
    /// `None` shows the spinner.
    enum class FeedbackUISprite { None, Payment, Success, Error };

    Ref<ui::Label> messageText;
    Ref<Object> loadingSpinner;
    Ref<Object> closeButton;
    Ref<ui::Image> icon;
    ui::Sprite paymentSprite, successSprite, errorSprite;

    void SetText(std::string message, FeedbackUISprite sprite, Callback<> closeCallback);
    void SetIcon(FeedbackUISprite sprite);

    void ShowCloseButton();
    void HideCloseButton() { closeButton->SetActive(false); }
    void OnClose();

private:
    Callback<> _closeCallback;
};

}  // namespace tandor
