/*
 * Plays the how-to-play video from the content server and keeps its controls in step with it. The
 * slider raises a fraction of the video's length, which becomes a frame to jump to, while each
 * late update writes the player's real state back to the icon and the progress bar. One idle
 * counter, reset by pointer activity and advanced every frame, decides when the controls
 * disappear. OnCreate uses the video player and the slider controller, so both fields must be
 * filled before it runs.
 */
#include "client/lobby/media/video_player_controller.h"

#include "client/app/audio/audio_manager.h"
#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/app/utilities/uri_utils.h"
#include "platform/base/time.h"

namespace tandor {

void VideoPlayerController::OnCreate() {
    const std::string cdn = ServiceLocator::Get<EnvironmentSettingsProvider>()->GetCdnUrl();
    _videoPlayer->url = UriUtils::Concat(cdn, "race/stream-videos/HowToPlayMobile.mp4");
    _videoPlayer->Prepared.Subscribe(*this, &VideoPlayerController::ShowPicture);
    _videoPlayerSliderController->OnSliderValueChanged.Subscribe(*this, &VideoPlayerController::SetVideoFrame);
    _videoPlayerSliderController->OnSliderDragEvent.Subscribe(*this, &VideoPlayerController::SetUpdateSlider);
}

// Clears the drag flag, because a drag cut short by disabling may never report its end, and the
// progress bar would then stop following the video.
void VideoPlayerController::OnEnable() {
    _updatingSlider = false;
    controls->SetActive(false);
}

void VideoPlayerController::OnLateUpdate() {
    TakePlace();
    // The icon is read from the player's state on every frame, so it also turns back to "play"
    // when the video stops by itself. The bar is left alone during a drag, and the frame count
    // check prevents a division by zero before the length is known. Frame 150 of 600 gives a fill
    // of 0.25.
    if (!_videoPlayer->IsPlaying())
        _playPauseImage->sprite = _playSprite;
    else if (!_updatingSlider && _videoPlayer->FrameCount() > 0)
        _videoSlider->fillAmount = static_cast<float>(_videoPlayer->Frame()) / _videoPlayer->FrameCount();
}

void VideoPlayerController::PlayOnStart() {
    UpdateVideoVolume();
    PlayVideo();
}

// Takes the volume once, at the moment of the call. A later change of the mute or music setting
// reaches the video only through another call.
void VideoPlayerController::UpdateVideoVolume() {
    const auto audio = ServiceLocator::Get<AudioManager>();
    _videoPlayer->SetVolume(audio->Muted() ? 0 : audio->MusicVolume());
}

void VideoPlayerController::PlayVideo() {
    _playPauseImage->sprite = _pauseSprite;
    _videoPlayer->Play();
}

void VideoPlayerController::PauseVideo() {
    _playPauseImage->sprite = _playSprite;
    _videoPlayer->Pause();
}

void VideoPlayerController::StopVideo() {
    _playPauseImage->sprite = _playSprite;
    _videoPlayer->Stop();
}

void VideoPlayerController::OnPlayPauseButtonClick() {
    if (_videoPlayer->IsPlaying())
        PauseVideo();
    else
        PlayVideo();
}

void VideoPlayerController::OnFullScreenClick() {
    // One button serves both directions, so a second click leaves full screen. Only the flag and
    // the icon change here; the box itself moves in the next TakePlace.
    if (_isFullScreen) return OnExitFullScreenClick();
    _fullscreenCloseImage->sprite = _closeSprite;
    _isFullScreen = true;
}

void VideoPlayerController::OnExitFullScreenClick() {
    _fullscreenCloseImage->sprite = _fullscreenSprite;
    _isFullScreen = false;
}

void VideoPlayerController::SetVideoFrame(float value) {
    // With 600 frames, a value of 0.25 jumps to frame 150, and any fraction of a frame is cut off.
    // The fill is set here as well, because OnLateUpdate does not touch it while the video is
    // paused or the slider is dragged.
    _videoPlayer->SetFrame(static_cast<int>(_videoPlayer->FrameCount() * value));
    _videoSlider->fillAmount = value;
    WakeControls();
}

void VideoPlayerController::WakeControls() {
    _timeSinceLastMouseMovement = 0;
    controls->SetActive(true);
}

void VideoPlayerController::CountIdleTime() {
    _timeSinceLastMouseMovement += Time::Delta();
    // With the default limit of 2.5 seconds, the controls go once the summed frame times exceed it
    // without a WakeControls in between.
    if (_timeSinceLastMouseMovement > _timeUntilFadeOutControls) controls->SetActive(false);
}

// Every frame, because both places move when the window is resized.
void VideoPlayerController::TakePlace() {
    // The pivot is moved to the centre of the chosen place, so the player covers that place only
    // as long as its pivot is in its own middle.
    ui::Box& place = *(_isFullScreen ? _fullScreen : _normalScreen);
    GetBox().width = place.Size().x;
    GetBox().height = place.Size().y;
    GetBox().MovePivotTo(place.Bounds().Center());
}

}  // namespace tandor
