/*
 * Builds the dialog and hands its widgets to the view component, which the screen later drives to
 * change text, icon and button.
 */
#include "client/kit/kit.h"
#include "client/screens/loading_feedback/loading_feedback_screen.h"

namespace tandor {

void BuildLayout(LoadingFeedbackScreen& screen) {
    const auto view = screen.GetObject().Add<LoadingFeedbackUI>();
    view->paymentSprite = ui::Sprite::Load("art/ui/status/payment.svg");
    view->successSprite = ui::Sprite::Load("art/ui/status/success.svg");
    view->errorSprite = ui::Sprite::Load("art/ui/status/error.svg");
    screen.loadingFeedbackUI = view;

    // A press goes to the view, not the screen; the view then runs the callback that the last
    // `SetText` stored.
    const auto body = kit::Dialog(screen, "", 800).OnClose(view, &LoadingFeedbackUI::OnClose);
    view->closeButton = body.close.GetObject();
    view->loadingSpinner = kit::Spinner(body, 120).Margin(24).GetObject();
    view->icon = kit::Picture(body).Size(168).Named("Icon");
    view->messageText = kit::Text(body, theme::Heading.Centered().Wrapped()).Named("Message").Margin({0, 0, 0, 16});
}

}  // namespace tandor
