/*
 * Builds the season badge as one large button, with a trophy beside a column of title, task count,
 * countdown and progress bar, and fills the badge's widget fields.
 */
#include "client/kit/kit.h"
#include "client/lobby/season/season_progress_badge.h"
#include "client/screens/buttons/basic_button.h"

namespace tandor {

void BuildLayout(SeasonProgressBadge& badge) {
    const auto button = ui::Edit(badge).With<BasicButton>().OnClick(badge, &SeasonProgressBadge::GoToOrvane);
    // The badge starts hidden, so the first ToggleBadge(true) finds it inactive and lets it grow
    // into view.
    badge.badgeBackgroundImage =
        kit::AddFace(*button, {.face = theme::Glass}).AsRow(theme::LargeGap).Pad({36, 24}).Height(152).Hidden();
    badge.backgroundColorOnComplete = theme::Deep(theme::Green);
    kit::Icon(badge, "trophy", 80, theme::Amber);

    const auto column = kit::Column(badge, 12).Flex().Justify(Align::Center);
    const auto heading = kit::Row(column);
    badge.title = kit::Text(heading, theme::Heading.Sized(36)).Flex();
    badge.title->style.uppercase = true;
    badge.tasks = kit::Text(heading, theme::Strong).Named("Tasks");
    badge.comingSoonTime = kit::Text(column, theme::Strong.In(theme::Amber));

    const auto track = kit::Surface(column, theme::Round(theme::Line)).Height(22);
    // The bar is a child of its track, so hiding the track for a locked season hides both.
    badge.progressionBarParent = track;
    badge.progressBar = kit::Surface(track, theme::Round(theme::Amber));
}

}  // namespace tandor
