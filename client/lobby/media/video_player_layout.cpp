/*
 * Assembles the video player's widgets and connects them to its controller. AddVideoPlayer creates
 * the controller, gives it its two places and its sprites, and then stacks a black surface, the
 * picture and the controls in that order, so that each lies above the one before. The controls'
 * clicks go straight to the controller's methods.
 */
#include "client/kit/kit.h"
#include "client/lobby/media/video_player_controller.h"

namespace tandor {
namespace {

void BuildControls(VideoPlayerController& player) {
    const auto bar = kit::Surface(player, theme::Bar).Named("Controls").Dock(ui::Edge::Bottom, theme::TouchSize);
    // The controller hides this one object to take away all the buttons and the scrubber together.
    player.controls = bar.AsRow(theme::Gap).Pad({theme::SmallGap, 0}).AlignItems(ui::Align::Center).GetObject();

    const auto play = kit::IconButton(bar, "play").Named("PlayPause");
    // The icon is kept because the controller swaps its sprite; the stop button's icon never
    // changes, so it is not kept.
    player._playPauseImage = play.OnClick(player, &VideoPlayerController::OnPlayPauseButtonClick)->icon;
    kit::IconButton(bar, "stop").Named("Stop").OnClick(player, &VideoPlayerController::StopVideo);

    // The scrubber has the full touch height while the visible bar is only 14 high, which makes it
    // easier to hit. The bar lies inside the scrubber, whose bounds turn a pointer position into a
    // fraction.
    const auto scrubber = ui::Add<VideoPlayerSliderController>(bar, "Scrubber").Flex().Height(theme::TouchSize);
    player._videoPlayerSliderController = scrubber.AsColumn().Justify(ui::Align::Center);
    player._videoSlider = kit::ProgressBar(scrubber, theme::Cyan, 14);
    player._videoSlider->fillAmount = 0;

    const auto enlarge = kit::IconButton(bar, "fullscreen").Named("FullScreen");
    player._fullscreenCloseImage = enlarge.OnClick(player, &VideoPlayerController::OnFullScreenClick)->icon;
}

}  // namespace

ui::Node<VideoPlayerController> AddVideoPlayer(ui::Parent screen, Ref<ui::Box> normalScreen) {
    const auto player = ui::Add<VideoPlayerController>(screen, "VideoPlayer").At(ui::Anchor::Center);
    player->_normalScreen = std::move(normalScreen);
    player->_fullScreen = ui::Edit(screen);
    // The play and fullscreen icons match those the buttons are built with, so the first swap back
    // restores the same look.
    player->_playSprite = ui::Sprite::FromIcon("play");
    player->_pauseSprite = ui::Sprite::FromIcon("pause");
    player->_closeSprite = ui::Sprite::FromIcon("fullscreen-exit");
    player->_fullscreenSprite = ui::Sprite::FromIcon("fullscreen");

    player->_videoPlayer = player.With<VideoPlayer>();
    kit::Surface(player, {.color = BLACK});
    player->picture = kit::Picture(player);
    BuildControls(*player);
    return player;
}

}  // namespace tandor
