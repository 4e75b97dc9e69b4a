#include "client/kit/kit.h"
#include "client/lobby/media/video_player_controller.h"

namespace tandor {
namespace {

void BuildControls(VideoPlayerController& player) {
    const auto bar = kit::Surface(player, theme::Bar).Named("Controls").Dock(ui::Edge::Bottom, theme::TouchSize);
    player.controls = bar.AsRow(theme::Gap).Pad({theme::SmallGap, 0}).AlignItems(ui::Align::Center).GetObject();

    const auto play = kit::IconButton(bar, "play").Named("PlayPause");
    player.playPauseImage = play.OnClick(player, &VideoPlayerController::OnPlayPauseButtonClick)->icon;
    kit::IconButton(bar, "stop").Named("Stop").OnClick(player, &VideoPlayerController::StopVideo);

    const auto scrubber = ui::Add<VideoPlayerSliderController>(bar, "Scrubber").Flex().Height(theme::TouchSize);
    player.videoPlayerSliderController = scrubber.AsColumn().Justify(ui::Align::Center);
    player.videoSlider = kit::ProgressBar(scrubber, theme::Cyan, 14);
    player.videoSlider->fillAmount = 0;

    const auto enlarge = kit::IconButton(bar, "fullscreen").Named("FullScreen");
    player.fullscreenCloseImage = enlarge.OnClick(player, &VideoPlayerController::OnFullScreenClick)->icon;
}

}  // namespace

ui::Node<VideoPlayerController> AddVideoPlayer(ui::Parent screen, Ref<ui::Box> normalScreen) {
    const auto player = ui::Add<VideoPlayerController>(screen, "VideoPlayer").At(ui::Anchor::Center);
    player->normalScreen = normalScreen;
    player->fullScreen = ui::Edit(screen);
    player->playSprite = ui::Sprite::FromIcon("play");
    player->pauseSprite = ui::Sprite::FromIcon("pause");
    player->closeSprite = ui::Sprite::FromIcon("fullscreen-exit");
    player->fullscreenSprite = ui::Sprite::FromIcon("fullscreen");

    player->videoPlayer = player.With<VideoPlayer>();
    kit::Surface(player, {.color = BLACK});
    player->picture = kit::Picture(player);
    BuildControls(*player);
    return player;
}

}  // namespace tandor
