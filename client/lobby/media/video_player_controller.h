#pragma once

#include "client/lobby/media/video_player_slider_controller.h"
#include "platform/engine/ui/node.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/video/video_player.h"

namespace tandor {

/// The player of the how-to-play video: play and pause, a scrubbing bar, and a full-screen view.
class VideoPlayerController : public ui::Widget, public ui::PointerHandler {
public:
    Ref<VideoPlayer> _videoPlayer;
    Ref<ui::Image> picture;
    Ref<ui::Fillable> _videoSlider;
    Ref<VideoPlayerSliderController> _videoPlayerSliderController;
    Ref<ui::Image> _playPauseImage, _fullscreenCloseImage;
    ui::Sprite _playSprite, _pauseSprite, _closeSprite, _fullscreenSprite;
    Ref<Object> controls;
    /// The two places that the player's own box can take.
    Ref<ui::Box> _normalScreen, _fullScreen;
    /// Seconds.
    float _timeUntilFadeOutControls = 2.5f;

    void PlayOnStart();
    void UpdateVideoVolume();
    void PlayVideo();
    void PauseVideo();
    /// Back to the start.
    void StopVideo();
    void OnPlayPauseButtonClick();
    void OnFullScreenClick();
    void OnExitFullScreenClick();

    void OnPointerEnter(const ui::PointerEvent&) override { controls->SetActive(true); }
    void OnPointerMove(const ui::PointerEvent&) override { WakeControls(); }
    /// A finger makes no movement before it lands.
    void OnPointerDown(const ui::PointerEvent&) override { WakeControls(); }
    void OnPointerExit(const ui::PointerEvent&) override { CountIdleTime(); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { controls->SetActive(false); }
    void OnUpdate() override { CountIdleTime(); }
    void OnLateUpdate() override;

private:
    void SetUpdateSlider(bool dragging) { _updatingSlider = dragging; }
    void SetVideoFrame(float value);
    void ShowPicture() { picture->sprite = ui::Sprite::FromTexture(_videoPlayer->Texture()); }
    void WakeControls();
    void CountIdleTime();
    void TakePlace();

    bool _isFullScreen = false;
    bool _updatingSlider = false;
    float _timeSinceLastMouseMovement = 0;
};

/// Adds a player on top of all that `screen` holds so far. It covers `normalScreen`, or all of `screen`.
ui::Node<VideoPlayerController> AddVideoPlayer(ui::Parent screen, Ref<ui::Box> normalScreen);

}  // namespace tandor
