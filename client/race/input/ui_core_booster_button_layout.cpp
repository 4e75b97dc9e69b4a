/*
 * Builds the boost button as a picture that carries the controller, its three sprites, the click
 * handler and a caption.
 */
#include "client/kit/kit.h"
#include "client/race/input/ui_core_booster_button_controller.h"

namespace tandor {

Ref<Object> AddBoostButton(Object& parent) {
    const auto picture = kit::Picture(parent).Size(220).Named("Boost");
    const auto boost = picture.GetObject().Add<UiCoreBoosterButtonController>();
    boost->button = picture;
    boost->boosterAvailable = ui::Sprite::Load("art/ui/race/boost_available.svg");
    boost->boosterActive = ui::Sprite::Load("art/ui/race/boost_active.svg");
    boost->boosterUnavailable = ui::Sprite::Load("art/ui/race/boost_unavailable.svg");
    // Comes after the sprites are loaded, because it shows one of them. The button starts as not
    // interactable.
    boost->SetBoosterUnavailable();

    picture.With<ui::Button>().OnClick(boost, &UiCoreBoosterButtonController::OnButtonPressed);
    kit::Text(picture, "BOOST", theme::Subheading).At(Anchor::Bottom, {0, 48});
    return picture.GetObject();
}

}  // namespace tandor
