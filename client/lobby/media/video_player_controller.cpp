#include "client/lobby/media/video_player_controller.h"

#include "client/app/audio/audio_manager.h"
#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/app/utilities/uri_utils.h"
#include "platform/base/time.h"

namespace tandor {

void VideoPlayerController::OnCreate() {
    const std::string cdn = ServiceLocator::Get<EnvironmentSettingsProvider>()->GetCdnUrl();
    videoPlayer->url = UriUtils::Concat(cdn, "race/stream-videos/HowToPlayMobile.mp4");
    videoPlayer->Prepared.Subscribe(*this, &VideoPlayerController::ShowPicture);
    videoPlayerSliderController->OnSliderValueChanged.Subscribe(*this, &VideoPlayerController::SetVideoFrame);
    videoPlayerSliderController->OnSliderDragEvent.Subscribe(*this, &VideoPlayerController::SetUpdateSlider);
}

void VideoPlayerController::OnEnable() {
    _updatingSlider = false;
    controls->SetActive(false);
}

void VideoPlayerController::OnLateUpdate() {
    TakePlace();
    if (!videoPlayer->IsPlaying())
        playPauseImage->sprite = playSprite;
    else if (!_updatingSlider && videoPlayer->FrameCount() > 0)
        videoSlider->fillAmount = static_cast<float>(videoPlayer->Frame()) / videoPlayer->FrameCount();
}

void VideoPlayerController::PlayOnStart() {
    UpdateVideoVolume();
    PlayVideo();
}

void VideoPlayerController::UpdateVideoVolume() {
    const auto audio = ServiceLocator::Get<AudioManager>();
    videoPlayer->SetVolume(audio->Muted() ? 0 : audio->MusicVolume());
}

void VideoPlayerController::PlayVideo() {
    playPauseImage->sprite = pauseSprite;
    videoPlayer->Play();
}

void VideoPlayerController::PauseVideo() {
    playPauseImage->sprite = playSprite;
    videoPlayer->Pause();
}

void VideoPlayerController::StopVideo() {
    playPauseImage->sprite = playSprite;
    videoPlayer->Stop();
}

void VideoPlayerController::OnPlayPauseButtonClick() {
    if (videoPlayer->IsPlaying())
        PauseVideo();
    else
        PlayVideo();
}

void VideoPlayerController::OnFullScreenClick() {
    if (_isFullScreen) return OnExitFullScreenClick();
    fullscreenCloseImage->sprite = closeSprite;
    _isFullScreen = true;
}

void VideoPlayerController::OnExitFullScreenClick() {
    fullscreenCloseImage->sprite = fullscreenSprite;
    _isFullScreen = false;
}

void VideoPlayerController::SetVideoFrame(float value) {
    videoPlayer->SetFrame(static_cast<int>(videoPlayer->FrameCount() * value));
    videoSlider->fillAmount = value;
    WakeControls();
}

void VideoPlayerController::WakeControls() {
    _timeSinceLastMouseMovement = 0;
    controls->SetActive(true);
}

void VideoPlayerController::CountIdleTime() {
    _timeSinceLastMouseMovement += Time::Delta();
    if (_timeSinceLastMouseMovement > timeUntilFadeOutControls) controls->SetActive(false);
}

// Every frame, because both places move when the window is resized.
void VideoPlayerController::TakePlace() {
    ui::Box& place = *(_isFullScreen ? fullScreen : normalScreen);
    GetBox().width = place.Size().x;
    GetBox().height = place.Size().y;
    GetBox().MovePivotTo(place.Bounds().Center());
}

}  // namespace tandor
