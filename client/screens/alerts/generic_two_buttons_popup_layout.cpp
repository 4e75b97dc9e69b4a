/*
 * Lays out a yes-or-no dialog in which only the dialog's own close control leads to CloseScreen,
 * while the buttons just call the popup's handlers.
 */
#include "client/kit/kit.h"
#include "client/screens/alerts/generic_two_buttons_popup.h"
#include "client/screens/appearing/appearing_looks.h"

namespace tandor {

void BuildLayout(GenericTwoButtonsPopup& popup) {
    const auto body = kit::Dialog(popup, "ARE YOU SURE?").OnClose(popup, &GenericTwoButtonsPopup::CloseScreen);
    AddPopAppearing(popup, body.GetObject());
    const auto buttons = kit::ButtonRow(body);
    kit::SecondaryButton(buttons, "NO").OnClick(popup, &GenericTwoButtonsPopup::OnLeftButtonPressed);
    kit::PrimaryButton(buttons, "YES").OnClick(popup, &GenericTwoButtonsPopup::OnRightButtonPressed);
}

}  // namespace tandor
