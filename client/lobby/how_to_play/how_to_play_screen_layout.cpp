/*
 * Builds the rules screen: a page with a row of tabs, and a hidden section for each entry of
 * SECTIONS. Constant tables hold the lessons, which Teach turns into columns, either in panels of
 * their own or as pages of a slide show. The builders also store the cards, labels, links and
 * video player that HowToPlayScreen works with later. Nothing is selected here; a section appears
 * once SetToggle picks it.
 */
#include "client/kit/kit.h"
#include "client/lobby/how_to_play/how_to_play_screen.h"
#include "client/lobby/how_to_play/how_to_play_slides.h"
#include "client/lobby/media/video_player_controller.h"
#include "client/screens/buttons/basic_button.h"

namespace tandor {
namespace {

// The cards are made once, before the number of arenas is known. UpdateArenaData hides the spare
// ones, and arenas beyond this number are not shown.
constexpr int ARENA_SLOTS = 3;

// Holds bare pointers, so the strings must outlive the lesson, as literals do.
struct Lesson {
    const char* icon;
    Color color;
    const char* title;
    const char* text;
};

// Each entry becomes one slide with its own dot, so a new entry needs no other change.
constexpr Lesson BASICS[] = {
    {"swap-horizontal", theme::Cyan, "CHANGE LANES",
     "Your racer drives by itself. Tap the left or right half of the screen, or press <b>A</b> or <b>D</b>, to dodge "
     "traps and obstacles."},
    {"flash", theme::Amber, "COLLECT PIPS",
     "Amber pips give you the energy that pays for cards. Green pads give you a burst of speed."},
    {"cards", theme::Red, "PLAY CARDS",
     "Tap a card you can afford, or press <b>1</b> to <b>6</b>. Attack your rival, shield yourself, or lay a trap."},
    {"rocket", theme::Pink, "BOOST",
     "Tap BOOST or press <b>W</b> for more speed. It costs health, and a racer with no health is knocked out for a "
     "while."},
    {"flag-checkered", theme::Green, "FINISH FIRST",
     "Follow in your rival's lane to gain speed from the slipstream. The first to finish the last lap wins."},
};

constexpr Lesson DECKS[] = {
    {"cards", theme::Cyan, "PICK A DECK",
     "You race with one deck. Start with a built-in one, and build your own once you know which cards suit you."},
    {"sword", theme::Red, "MIX YOUR CARDS",
     "Offensive cards damage and slow your rival. Defensive cards shield and repair you. Others add speed or bend the "
     "rules."},
    {"flash", theme::Amber, "MIND THE COST",
     "The number on a card is its price in energy. Cheap cards keep you busy, and costly ones turn a race."},
};

constexpr Lesson ARENAS = {"trophy", theme::Amber, "TOURNAMENTS",
                           "Entering an arena starts a run. Fill the row of wins before the row of losses to take the "
                           "bonus. A race that you do not finish is a loss."};

// BuildRacers picks these by index to pair them with their buttons, so a change of order must be
// made there too.
constexpr Lesson RACERS[] = {
    {"account", theme::Cyan, "YOUR RACER",
     "Everyone can race with the standard robot. The racers that you own have their own stats and belong to a "
     "faction."},
    {"cube", theme::Pink, "CAPSULES", "New racers come in capsules, which you find on the marketplace."},
    {"flask", theme::Violet, "THE LAB", "Craft a racer of your own in the lab, and it joins your collection here."},
};

// Returns the column so that the caller can decide how it fills its parent: LessonPanel lets it
// grow, and BuildSlides gives it a share of the strip.
ui::Node<ui::Box> Teach(ui::Parent parent, const Lesson& lesson) {
    const auto column = kit::Column(parent, 24).Justify(Align::Center);
    kit::Icon(kit::Surface(column, theme::Round(theme::Deep(lesson.color), {lesson.color, 4})).Size(200), lesson.icon,
              120, lesson.color);
    kit::Text(column, lesson.title, theme::Heading.Sized(44).In(lesson.color).Centered());
    // The content is centred in the column, so a fixed text height keeps the icons and titles of
    // neighbouring lessons level, however long their texts are.
    kit::Text(column, lesson.text, theme::Body.Centered().Top()).Height(200);
    return column;
}

// Returns the panel and not the lesson inside it, so that a button can be added below the text.
ui::Node<ui::Shape> LessonPanel(ui::Parent parent, const Lesson& lesson) {
    const auto panel = kit::Panel(parent).Pad(40);
    Teach(panel, lesson).Flex();
    return panel;
}

// Builds a clipped window with a strip of pages inside, and a pager with one dot for each page. It
// sets up HowToPlaySlides, which receives the strip, the arrows and the dots.
void BuildSlides(ui::Node<ui::Shape> panel, std::span<const Lesson> lessons) {
    const auto slides = panel.With<HowToPlaySlides>();
    const auto count = static_cast<float>(lessons.size());
    slides->numberOfSlides = static_cast<int>(lessons.size());
    slides->fadeTime = 0.3f;
    // Grows with the number of pages: five lessons give 0.3 × 5 = 1.5.
    slides->slidesSpeed = slides->fadeTime * count;
    slides->disabledColor = theme::Line;
    slides->enabledColor = theme::Cyan;
    slides->enabledScale = 72;
    // The window clips the strip, so that neighbouring pages stay out of sight.
    slides->strip = ui::AddBox(ui::AddBox(panel, "Window").Flex().Clipped(), "Strip");

    const auto pager = kit::Row(panel);
    slides->leftButton = kit::IconButton<BasicButton>(pager, "chevron-left").Named("Previous");
    const auto dots = kit::Row(pager, 20).Flex().CenterItems();
    slides->rightButton = kit::IconButton<BasicButton>(pager, "chevron-right").Named("Next");

    for (int page = 0; page < slides->numberOfSlides; ++page) {
        // Pages divide the strip evenly. With five lessons, page 2 reaches from 0.4 to 0.6 of its
        // width.
        const float from = static_cast<float>(page) / count;
        Teach(slides->strip, lessons[page]).Span({from, 0}, {from + 1 / count, 1}).Pad({theme::Gap, 0});

        const auto dot = kit::Surface(dots, theme::Round(theme::Line));
        // Captured by value, because a click comes long after the loop variable has gone.
        dot.With<BasicButton>().OnClick(slides, [slides, page] { slides->GoPageNum(page); });
        // Added in page order, so a dot's index is its page number.
        slides->dots.push_back(dot);
    }
}

void BuildBasics(HowToPlayScreen& screen, ui::Parent section) {
    const auto frame = ui::AddBox(kit::Panel(section).Pad(theme::Gap).Flex(1.8f), "VideoFrame").Flex();
    BuildSlides(kit::Panel(section).Flex(), BASICS);

    // Relies on BuildLayout having added this section to the list already. The player belongs to
    // the section, while the frame marks its place beside the slides.
    const auto video = AddVideoPlayer(screen.sections.back(), frame);
    screen.videoPlayerController = video;
    const auto poster = kit::Picture(video, ui::Sprite::Load("art/ui/night_city.svg"), ui::Fit::Cover);
    kit::PrimaryButton<BasicButton>(poster, "WATCH A RACE", "play")
        .At(ui::Anchor::Center)
        .OnClick(video, &VideoPlayerController::PlayOnStart);
    // The poster goes when the video is prepared and not at the click, so it covers the wait. Its
    // button disappears with it.
    video->_videoPlayer->Prepared.Subscribe(poster, [poster] { poster->SetActive(false); });
}

void BuildDecks(HowToPlayScreen&, ui::Parent section) {
    for (const Lesson& lesson : DECKS) LessonPanel(section, lesson);
}

void BuildArenas(HowToPlayScreen& screen, ui::Parent section) {
    LessonPanel(section, ARENAS);
    // The cards get their widgets here, but stay without figures until UpdateArenaData runs.
    for (int slot = 0; slot < ARENA_SLOTS; ++slot) {
        screen.howToPlayAreaCards.push_back(ui::Add<HowToPlayScreenArenaData>(section, "ArenaCard"));
        BuildLayout(*screen.howToPlayAreaCards.back());
    }
}

void BuildRacers(HowToPlayScreen& screen, ui::Parent section) {
    // Returns the button's object, so that the caller can list the links that may have to be
    // hidden.
    const auto addLinked = [&](const Lesson& lesson, const char* caption, void (HowToPlayScreen::*open)()) -> Object& {
        return kit::SecondaryButton<BasicButton>(LessonPanel(section, lesson), caption)
            .OnClick(screen, open)
            .GetObject();
    };
    addLinked(RACERS[0], "JOIN US", &HowToPlayScreen::OpenJoinUsLink);
    // Only these two buttons are listed, so JOIN US stays visible, and so do the lessons around
    // the hidden ones. A braced list is evaluated from left to right, which puts the capsule panel
    // before the lab.
    screen.objectsToHideOnIOSProd = {addLinked(RACERS[1], "BUY A CAPSULE", &HowToPlayScreen::OpenBuyACapsuleLink),
                                     addLinked(RACERS[2], "CRAFT A RACER", &HowToPlayScreen::OpenCraftYourDrivonLink)};
}

ui::Node<ui::Shape> FactionPanel(ui::Parent section, const char* name, const char* icon, Color color) {
    const auto panel = kit::Panel(section).Pad(40).Gap(24);
    const auto heading = kit::Row(panel, 24);
    kit::Icon(heading, icon, 88, color);
    kit::Text(heading, name, theme::Title.In(color));
    return panel;
}

// Returns the label of the pattern, so that CheckDynamicTexts can replace its placeholders later.
// The kind above it is fixed text.
Ref<ui::Label> Power(ui::Parent panel, const char* kind, const char* pattern) {
    const auto box = kit::Panel(panel, theme::Sunken).Flex().Gap(12);
    kit::Text(box, kind, theme::Subheading.In(theme::Amber));
    return kit::Text(box, pattern, theme::Body.Sized(34).Top()).Flex();
}

void BuildFactions(HowToPlayScreen& screen, ui::Parent section) {
    const auto boff = FactionPanel(section, "BOFF", "ghost", theme::Violet);
    screen.factionPowersBoffActive =
        Power(boff, "ACTIVE", "Blink through traps, obstacles and straight shots for <b>{0}s</b>.");
    // The numbers follow the order of the arguments in CheckDynamicTexts, not that of the
    // sentence, so {2}, the number of hits, comes first. A change on either side must be matched
    // on the other.
    screen.factionPowersBoffPassive =
        Power(boff, "PASSIVE",
              "<b>{2}</b> hits of <b>{0}</b> or more damage within <b>{1}s</b> stun your rival for <b>{3}s</b>. A "
              "knock-out gives you <b>{4} km/h</b> more for <b>{5}s</b>.");

    const auto tek = FactionPanel(section, "TEK", "shield", theme::Green);
    screen.factionPowersTekActive = Power(tek, "ACTIVE",
                                          "Hurl all your armour at your rival as damage, and <b>{0}</b> more. "
                                          "<b>{1}%</b> of the armour comes back to you.");
    screen.factionPowersTekPassive = Power(
        tek, "PASSIVE", "A hit of <b>{0}</b> or more damage knocks scrap off your rival. Drive over it for armour.");

    // These texts have no placeholders, so their labels are not kept.
    const auto styler = FactionPanel(section, "STYLER", "star", theme::Pink);
    Power(styler, "ACTIVE", "Showtime: a burst of speed, and extra health to spend on boosts.");
    Power(styler, "PASSIVE", "Your boost is tuned for the faction, with its own speed, cost and cooldown.");
}

// All builders share this signature so that one table can hold them, which is why BuildDecks takes
// a screen that it does not use.
struct Section {
    const char* caption;
    void (*build)(HowToPlayScreen&, ui::Parent);
};

// Must keep the order of HowToPlaySection, whose values are used as indices: ARENAS is entry 2,
// like HowToPlaySection::Arena.
constexpr Section SECTIONS[] = {{"BASICS", BuildBasics},
                                {"DECKS", BuildDecks},
                                {"ARENAS", BuildArenas},
                                {"RACERS", BuildRacers},
                                {"FACTIONS", BuildFactions}};

}  // namespace

void BuildLayout(HowToPlayScreen& screen) {
    const auto page = kit::Page(screen, "HOW TO PLAY").OnBack(screen, &HowToPlayScreen::CloseScreen);
    const auto tabs = kit::Tabs(page.header);

    for (const auto& [caption, build] : SECTIONS) {
        // Read before the section is added, so it is the new section's own index, 0 for BASICS.
        const int index = static_cast<int>(screen.sections.size());
        // Only switching on matters, since SetToggle turns the other toggles off itself. The index
        // is copied because the handler outlives this pass of the loop.
        screen.toggles.push_back(kit::Chip(tabs, caption).OnChange(screen, [&screen, index](bool isOn) {
            if (isOn) screen.SetToggle(index);
        }));

        // A section lies over the header too, so that its video can fill the screen.
        const auto section = ui::AddBox(screen, "Section").Hidden();
        // Must come before the call to build, because BuildBasics takes the last section from this
        // list.
        screen.sections.push_back(section.GetObject());
        // The section is not a child of the page, so it borrows the page's margin to line its
        // content up with the page's own area.
        build(screen, kit::Row(ui::AddBox(section).InSafeArea(), theme::LargeGap).Fill(page.GetBox().margin).Even());
    }
}

}  // namespace tandor
