/*
 * Builds the waiting room's header, clock and row of racers, and keeps in the room the parts that
 * its code changes later. The racers' row starts empty; ShowParticipants fills it through
 * AddParticipantCard.
 */
#include "client/kit/kit.h"
#include "client/lobby/spectator/pre_race_waiting_room.h"
#include "client/screens/widgets/remote_raw_image.h"

namespace tandor {
namespace {

constexpr float PORTRAIT_SIZE = 260;

}  // namespace

void BuildLayout(PreRaceWaitingRoom& room) {
    room.GetObject().Add<ui::Canvas>(2);
    const auto area = ui::AddBox(room, "SafeArea").InSafeArea();

    const auto header = kit::Column(area, theme::SmallGap).At(Anchor::Top, {0, -56});
    kit::Text(header, "LIVE EVENT", theme::Title.In(theme::Pink).Centered());
    // Made without text, since OnEnable sets it.
    room.subtitle = kit::Text(header, theme::Strong.Centered()).Named("Subtitle");

    const auto clock = kit::Panel(area, theme::Glass).At(Anchor::Top, {0, -240}).Width(520).Pad({32, 24});
    const auto ongoing = kit::Column(clock, 0).Named("TimerOnGoing");
    kit::Text(ongoing, "THE RACE STARTS IN", theme::Caption.Centered());
    room.timerOnGoingLayout = ongoing.GetObject();
    // A child of the clock and not of the ongoing column, so it stays visible when that column
    // gives way to the finished one.
    room.timer = kit::Text(clock, "0:00", theme::Display.In(theme::Amber).Centered()).Named("Timer");

    const auto finished = kit::Column(clock, theme::Gap).Named("TimerFinished").AlignItems(Align::Center);
    kit::Spinner(finished, 96, theme::Amber);
    kit::Text(finished, "GETTING ON TRACK", theme::Heading.In(theme::Amber).Centered());
    room.timerFinishedLayout = finished.Hidden().GetObject();

    room.participantsList = kit::Row(area, 160).Named("Participants").At(Anchor::Bottom, {0, 96});
}

void AddParticipantCard(ui::Box& list, const ParticipantsPreRaceData& participant) {
    // The number of cards already in the list chooses the colour: with 0 the new card is cyan,
    // with 1 pink, with 2 cyan again.
    const auto card =
        kit::Panel(list, theme::Glowing(list.GetObject().Children().size() % 2 ? theme::Pink : theme::Cyan))
            .Width(520)
            .Named(participant.playerId);
    const auto portrait =
        kit::Surface(card, theme::Round(theme::Night, {theme::Line, 4})).Size(PORTRAIT_SIZE).AlignSelf(Align::Center);
    const auto mask = ui::Add<RemoteRawImage>(portrait, "Mask").Size(PORTRAIT_SIZE - 16);
    mask->fit = ui::Fit::Cover;
    // The mask is 260 - 16 = 244 wide and its radius is 130 - 8 = 122, half of that, which makes
    // it a circle inside the portrait's edge.
    mask->radius = PORTRAIT_SIZE / 2 - 8;
    if (const std::string url = participant.customData.maskUrl.value_or(""); !url.empty()) mask->Load(url);
    kit::Text(card, theme::Title.Centered())->SetLiteralText(participant.nickName);
    kit::Text(card, Format("{0} RACES  ·  {1} WINS", participant.races, participant.wins), theme::Caption.Centered());
}

}  // namespace tandor
