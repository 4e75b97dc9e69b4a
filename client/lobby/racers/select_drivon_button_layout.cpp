/*
 * Dresses the button as a choice with a portrait and hands the portrait's parts to the fields that
 * OnEnable and UpdateIcon switch.
 */
#include "client/lobby/racers/collection_widgets.h"
#include "client/lobby/racers/select_drivon_button.h"

namespace tandor {

void BuildLayout(SelectDrivonButton& button, bool isOnArena) {
    button.isOnArena = isOnArena;
    const Portrait portrait = DressAsChoice(button, "YOUR RACER");
    button.drivonImage = portrait.image;
    // The picture's own object serves as the layout, so showing or hiding the racer affects the
    // image alone.
    button.drivonLayout = portrait.image->GetObject();
    button.downloadingLayout = portrait.loading;
    button.errorLayout = portrait.error;
    button.editButton = button.icon->GetObject();
    button.comingSoonLayout =
        kit::Text(portrait.frame, "COMING\nSOON", theme::Caption.Sized(20).Centered().Wrapped()).GetObject();
    button.Clicked.Subscribe(button, &SelectDrivonButton::OpenDrivonScreen);
}

}  // namespace tandor
