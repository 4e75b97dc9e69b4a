/*
 * Builds the frames that screens are made in: backdrops, dimmers, bars, whole pages and dialogs.
 * The functions add nodes under the parent they are given and return handles to them, and a later
 * sibling lies over an earlier one, so the order of the calls matters. Page is put together from
 * Backdrop and Bar, while Dialog and BusyOverlay start from Dimmer. SafeBand goes on working after
 * the build and refits a bar to the screen's insets at every late update.
 */
#include "client/kit/pages.h"

#include "client/kit/lists.h"

namespace tandor::kit {
namespace {

/// Keeps a band's row inside the safe area while the band itself reaches the edge of the screen.
class SafeBand final : public ui::Widget {
public:
    SafeBand(ui::Edge edge, float height) : _edge(edge), _height(height) {}

protected:
    void OnEnable() override { OnLateUpdate(); }

    void OnLateUpdate() override {
        // The inset at the opposite edge is dropped, since the band does not touch it. With a
        // height of 112 and a top inset of 40, a top band becomes 152 high, and the row's margin
        // of 40 leaves the row its full 112.
        ui::Insets unsafe = ui::Stage::UnsafeEdges();
        (_edge == ui::Edge::Top ? unsafe.bottom : unsafe.top) = 0;
        GetBox().height = _height + unsafe.Total().y;
        ui::Box::Of(GetObject().Child(0)).margin = unsafe;
    }

private:
    ui::Edge _edge;
    float _height;
};

}  // namespace

Node<ui::Graphic> Backdrop(Parent parent, Scenery scenery) {
    if (scenery == Scenery::City) {
        const auto city = Picture(parent, ui::Sprite::Load("art/ui/night_city.svg"), ui::Fit::Cover);
        city->opaque = true;
        return city.Fill().Named("Backdrop");
    }
    constexpr ui::ShapeStyle DUSK{.color = Color::Hex(0x25104F), .shade = theme::Night};
    return Surface(parent, scenery == Scenery::Dusk ? DUSK : ui::ShapeStyle{.color = CLEAR}).Fill().Named("Backdrop");
}

Node<ui::PointerArea> Dimmer(Parent parent) {
    return Surface(parent, {.color = Color::Hex(0x05040F, 0.78f)}).Fill().Named("Dimmer").With<ui::PointerArea>();
}

Node<ui::PointerArea> BusyOverlay(Parent parent, std::string text) {
    const auto overlay = Dimmer(parent).Named("Busy");
    LoadingNotice(overlay, std::move(text)).Tint(theme::Text);
    return overlay;
}

Node<ui::Box> Bar(Parent parent, ui::Edge edge, float height) {
    const auto band = Surface(parent, theme::Bar).Dock(edge, height).Named("Bar");
    const auto row = Row(band).Fill().Pad({theme::Margin, 0});
    // Added after the row, because SafeBand takes Child(0) for the row as soon as it is enabled.
    band.GetObject().Add<SafeBand>(edge, height);
    return row;
}

PageBody Page(Parent parent, std::string title, Scenery scenery) {
    Backdrop(parent, scenery);
    const auto safeArea = ui::AddBox(parent, "SafeArea").InSafeArea();
    // The body's top of 112 + 28 = 140 counts from the safe area. The header hangs from the parent
    // instead, as its band adds the insets itself, so the body still starts 28 below it.
    PageBody page{
        Column(safeArea, 24).Named("Body").Fill({theme::Margin, theme::HeaderHeight + 28, theme::Margin, 40})};
    page.header = Bar(parent).Named("Header").Pad({28, 0, theme::Margin, 0});
    page.back = IconButton(page.header, "chevron-left").Named("Back");
    Node(page.back->icon).Size(68);
    page.title = Text(page.header, std::move(title), theme::Title).Named("Title").Flex();
    return page;
}

DialogBody Dialog(Parent parent, std::string title, float width) {
    constexpr ui::ShapeStyle SHEET{.color = Color::Hex(0x1F1B52),
                                   .radius = 32,
                                   .border = {Color::Hex(0x4B45A0), 2},
                                   .glow = {theme::Violet.WithAlpha(0.35f), 48},
                                   .shade = Color::Hex(0x141236)};
    const auto dimmer = Dimmer(parent);
    // A sibling of the dimmer, not its child, and made after it so that it lies on top.
    DialogBody dialog{Panel(parent, SHEET)
                          .Named("Dialog")
                          .At(ui::Anchor::Center)
                          .Width(width)
                          .Pad(theme::Margin)
                          .Gap(theme::LargeGap)};
    dialog.dimmer = dimmer;

    // Has to be read before the next line moves the title away.
    const bool hasTitle = !title.empty();
    dialog.title = Text(dialog, std::move(title), theme::Title.Sized(52).Centered()).Named("Title").Margin({56, 0});
    dialog.title->SetActive(hasTitle);
    dialog.close = IconButton(dialog, "close").Named("Close").At(ui::Anchor::TopRight, {-12, -12}).Hidden();
    return dialog;
}

}  // namespace tandor::kit
