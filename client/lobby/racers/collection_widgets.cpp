/*
 * Builds the widgets that the racer and mask collections share: framed web pictures, choice
 * buttons, a page of slots and the cover of an empty slot. The functions only create and arrange
 * the parts. What has to change later is returned or stored in the button, and the caller switches
 * and fills it.
 */
#include "client/lobby/racers/collection_widgets.h"

namespace tandor {

Portrait AddPortrait(ui::Parent parent, float iconSize) {
    constexpr ui::ShapeStyle BLANK{.color = theme::Night, .radius = theme::SmallRadius};
    const auto frame = kit::Surface(parent, BLANK).Named("Portrait");

    const auto image = ui::Add<RemoteRawImage>(frame, "Picture");
    image->fit = ui::Fit::Cover;
    image->radius = theme::SmallRadius;

    // Both covers share the frame's blank look and start hidden, so the caller has to show one
    // while the picture loads or after it has failed.
    const auto loading = kit::Surface(frame, BLANK).Named("PictureLoading").Hidden();
    kit::Spinner(loading, iconSize);
    const auto error = kit::Surface(frame, BLANK).Named("PictureError").Hidden();
    kit::Icon(error, "image-broken-variant", iconSize, theme::Muted);
    return {frame, image, loading.GetObject(), error.GetObject()};
}

Portrait DressAsChoice(ui::Button& button, const std::string& heading) {
    kit::AddFace(button, {.face = theme::Glass}).Height(120).AsRow(theme::Gap).Pad({12, 12, 20, 12});
    const Portrait portrait = AddPortrait(button, 48);
    portrait.frame.Size(96);

    const auto words = kit::Column(button, 0).Flex().Justify(Align::Center);
    kit::Text(words, heading, theme::Caption.Sized(22));
    // The caption is left without text here, as the name of the choice is not known yet.
    button.caption = kit::Text(words, theme::Subheading);
    button.icon = kit::Icon(button, "pencil", 32, theme::Muted);
    return portrait;
}

std::vector<ui::Node<ui::Box>> AddPageSlots(ui::Parent parent) {
    std::vector<ui::Node<ui::Box>> slots;
    const auto rows = kit::Column(parent, 24).Named("Slots").Flex().Even();
    for (int row = 0; row < 2; ++row) {
        const auto cells = kit::Row(rows, 24).Even().AlignItems(Align::Stretch);
        // The slots are filled row by row, so index 4 is the middle cell of the second row.
        for (int column = 0; column < 3; ++column) slots.push_back(ui::AddBox(cells, "Slot"));
    }
    return slots;
}

// The cover starts hidden, and the returned object is the handle for showing it.
Ref<Object> AddEmptySlot(ui::Parent slot, const std::string& icon) {
    const auto cover =
        kit::Surface(slot, {.color = Color::Hex(0x120F30), .radius = theme::Radius, .border = {theme::Panel, 3}})
            .Fill()
            .Named("Empty")
            .Hidden();
    kit::Icon(cover, icon, 96, theme::Line);
    return cover.GetObject();
}

}  // namespace tandor
