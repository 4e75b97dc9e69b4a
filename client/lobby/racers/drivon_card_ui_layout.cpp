/*
 * Builds a card from two faces laid in the same place, one for an NFT racer and one for the
 * default, of which ConfigureDrivonCard shows one. Both come from AddFace, and the builders then
 * hand the widgets to the card's matching fields. Glow, faces, badge, actions and empty slot are
 * added in that order, as later siblings lie over earlier ones.
 */
#include "client/lobby/racers/collection_widgets.h"
#include "client/lobby/racers/drivon_card_ui.h"
#include "client/lobby/racers/racer_portrait.h"

namespace tandor {
namespace {

constexpr float PICTURE_WIDTH = 280;

/// What the two faces of a card have in common.
struct Face {
    Ref<Object> root;
    Portrait portrait;
    // Sits on the hidden "RaceModel" surface, which the portrait itself shows once its picture is
    // drawn.
    Ref<RacerPortrait> still;
    Ref<ui::Label> name;
    Ref<DrivonCardStatsUI> stats;
};

Face AddFace(DrivonCardUI& card) {
    const auto row = kit::Row(card, 20).Pad({16, 16, 24, 16}).AlignItems(Align::Stretch);
    const Portrait portrait = AddPortrait(row);
    portrait.frame.Size(PICTURE_WIDTH, 296).AlignSelf(Align::Center);

    // The still of the race model lies over the picture, and under what covers that while it loads or has failed.
    const auto cover =
        kit::Surface(portrait.frame, {.color = theme::Night, .radius = theme::SmallRadius}).Named("RaceModel").Hidden();
    // One place after the picture puts it directly above that and below the loading and error
    // covers.
    cover.GetObject().SetSiblingIndex(portrait.image->GetObject().SiblingIndex() + 1);
    const auto still = cover.With<RacerPortrait>();
    still->image = kit::Picture(cover, {}, ui::Fit::Cover);

    const auto side = kit::Column(row, 12).Flex().Justify(Align::Center);
    const auto name = kit::Text(side, theme::Heading.Sized(36));
    const auto stats = ui::Add<DrivonCardStatsUI>(side, "Stats");
    BuildLayout(*stats, 20);
    // Filled by position, so the values must follow the order of Face's fields.
    return {row.GetObject(), portrait, still, name, stats};
}

void BuildNftFace(DrivonCardUI& card) {
    const Face face = AddFace(card);
    card.drivonLayout = face.root;
    card.caption = face.name;
    card.drivonCardStatsUI = face.stats;
    card.botImage = face.portrait.image;
    card.loadingPanel = face.portrait.loading;
    card.errorLoadingObject = face.portrait.error;
    card.racerPortrait = face.still;

    // Only this face has emblems, which ConfigureDrivonCard sets for NFT racers alone.
    card.factionImage = kit::Picture(face.portrait.frame).At(Anchor::TopLeft, {10, -10}).Size(52);
    card.drivonTypeImage = kit::Picture(face.portrait.frame).At(Anchor::TopRight, {-10, -10}).Size(52);
}

void BuildDefaultFace(DrivonCardUI& card) {
    const Face face = AddFace(card);
    card.pimLayout = face.root;
    card.pimCardStatsUI = face.stats;
    card.pimRacerPortrait = face.still;
    // Name and picture are fixed here, because ConfigureDrivonCard writes neither for the default
    // racer.
    face.name->SetText(BotData::DEFAULT_BOT_ID);
    face.portrait.image->url = "drivon-pim";
}

// The cover with the two buttons starts hidden and is switched by ToggleCardPreselected. It spans
// both faces, so one set of buttons serves either.
void BuildActions(DrivonCardUI& card) {
    const auto cover =
        kit::Panel(card,
                   {.color = theme::Night.WithAlpha(0.85f), .radius = theme::Radius, .border = {theme::Violet, 3}})
            .Named("Actions")
            .CenterItems()
            .Gap(24)
            .Hidden();
    card.preselectedLayout = cover.GetObject();
    card.selectButton =
        kit::PrimaryButton<BasicButton>(cover, "SELECT").Size(320, 88).OnClick(card, &DrivonCardUI::OnSelectCard);
    kit::SecondaryButton<BasicButton>(cover, "DETAILS").Size(320, 88).OnClick(card, &DrivonCardUI::OnShowStats);
}

}  // namespace

void BuildLayout(DrivonCardUI& card) {
    kit::AddFace(card);
    card.Clicked.Subscribe(card, &DrivonCardUI::OnPressed);
    card.OnPointerEnterEvent.Subscribe(card, &DrivonCardUI::OnHoverEnter);
    card.OnPointerExitEvent.Subscribe(card, &DrivonCardUI::OnHoverExit);

    const auto glow = kit::Surface(card, theme::Glowing(theme::Cyan));
    BuildNftFace(card);
    BuildDefaultFace(card);
    // Centred on the picture: 16 of padding plus half of 280 puts the badge's middle 156 from the
    // left edge.
    const auto badge = kit::Badge(card, "SELECTED", theme::Cyan)
                           .At(Anchor::BottomLeft, {16 + PICTURE_WIDTH / 2, 28})
                           .Pivot(Anchor::Bottom);
    // ToggleCardSelected switches these together.
    card.SelectedLayouts = {glow.GetObject(), badge.GetObject()};

    BuildActions(card);
    card.placeholder = AddEmptySlot(card, "account");
}

}  // namespace tandor
