/*
 * Assembles one minimap marker: a round surface that holds a picture, two icons and a text, each
 * handed to the MinimapAvatar component together with two backgrounds.
 */
#include "client/kit/kit.h"
#include "client/race_view/minimap/minimap_avatar.h"

namespace tandor {

void BuildMinimapAvatar(Object& marker) {
    const auto avatar = ui::Edit(marker).Size(34).With<MinimapAvatar>();
    avatar->defaultBackground = theme::Round(theme::Deep(theme::Pink), {theme::Pink, 4});
    avatar->localBackground = theme::Round(theme::Deep(theme::Cyan), {theme::Cyan, 4});

    const auto disc = kit::Surface(marker, avatar->defaultBackground);
    avatar->backgroundImage = disc;
    avatar->shakeObj = disc.GetObject();
    avatar->avatarIcon = kit::Picture(disc, {}, ui::Fit::Cover).Fill(4);
    // Half of the picture's side: 34 less the margin of 4 on both sides is 26, so 13 turns the
    // square picture into a full circle.
    avatar->avatarIcon->radius = 13;
    avatar->avatarNotLoaded = kit::Icon(disc, "account", 22).GetObject();
    avatar->firstPlaceImage =
        kit::Icon(disc, "crown", 24, theme::Amber).At(ui::Anchor::Top, {0, 19}).Hidden().GetObject();
    avatar->secondPlaceText =
        kit::Text(disc, theme::Subheading.Sized(20)).At(ui::Anchor::BottomRight, {12, -8}).Hidden();
}

}  // namespace tandor
