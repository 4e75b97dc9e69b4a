#pragma once

#include <optional>
#include <string>

#include "client/app/alert_service.h"
#include "client/screens/ui_screen.h"
#include "platform/engine/ui/ui.h"

namespace tandor {

/// What an `ErrorPopup` says and offers. A text that is not given has a default; an empty one stays empty.
struct ErrorPopupContext {
    std::optional<std::string> Title;
    std::optional<std::string> Description;
    std::string LeftTitle;
    /// The left button shows only when this is given.
    Callback<> OnLeftClick;
    std::optional<std::string> RightButtonTitle;
    Callback<> OnRightClick;
    IconStates State = IconStates::Default;
    bool HideOnClick = true;
    /// Never, unless it is above 0.
    int AutoHideInSeconds = -1;
    Callback<> OnAutoHide;
};

/// The modal message of the client: an icon, a title, a text and one or two buttons.
class ErrorPopup : public UIScreen<ErrorPopupContext> {
public:
    using IconStates = tandor::IconStates;
    using Text = std::optional<std::string>;

    static constexpr const char* DEFAULT_TITLE = "SOMETHING WENT WRONG";
    static constexpr const char* DEFAULT_DESCRIPTION = "Please try again";
    static constexpr const char* DEFAULT_CANCEL_TITLE = "CLOSE";

    Ref<ui::Label> title, description, rightButtonTitle, leftButtonTitle;
    Ref<Object> leftButton;
    ui::Sprite infoIcon, warningIcon, errorIcon;
    Ref<ui::Image> icon;

    using BaseScreen::Show;
    static void Show(std::string toastMessage);
    static void Show(Text title, Text description, Text rightButtonTitle, Callback<> rightButtonCallback,
                     IconStates state = IconStates::Default, bool hideOnClick = true);
    static void Show(Text title, Text description, std::string leftTitle, Callback<> onLeftClick, Text rightButtonTitle,
                     Callback<> onRightClick, IconStates state = IconStates::Default, bool hideOnClick = true,
                     int autoHideSeconds = -1, Callback<> onAutoHide = {});

    void OnLeftButtonClicked() { Answer(_onLeftButtonClicked); }
    void OnRightButtonClicked() { Answer(_onRightButtonClicked); }

    /// Stays above the screens that open after it, which would bury an error that the player has not read yet.
    void SetDrawingOrder(int order) override { BaseScreen::SetDrawingOrder(order + 100); }

protected:
    Task<> Initialize(std::shared_ptr<ErrorPopupContext> context) override;

private:
    void UpdateIconState(IconStates state);
    void SetAutoHide(int seconds, Callback<> onAutoHide);

    /// Takes a copy, because closing may uncover an earlier message with callbacks of its own.
    void Answer(Callback<> callback);

    Callback<> _onLeftButtonClicked;
    Callback<> _onRightButtonClicked;
    bool _hideOnClick = true;
};

void BuildLayout(ErrorPopup& popup);

}  // namespace tandor
