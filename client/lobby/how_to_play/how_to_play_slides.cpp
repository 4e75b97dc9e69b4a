#include "client/lobby/how_to_play/how_to_play_slides.h"

#include "platform/engine/animation/tween.h"
#include "platform/engine/animation/tweens.h"
#include "platform/engine/input/input.h"

namespace tandor {

void HowToPlaySlides::OnEnable() {
    leftButton->Clicked.Subscribe(*this, &HowToPlaySlides::GoLeft);
    rightButton->Clicked.Subscribe(*this, &HowToPlaySlides::GoRight);

    Tween::KillAll(*this);
    _currentSlide = 0;
    _canMoveSlides = true;
    PlaceStrip(0);
    ResetDots();
}

void HowToPlaySlides::OnUpdate() {
    if (Input::KeyDown(Key::A) || Input::KeyDown(Key::LeftArrow)) GoLeft();
    if (Input::KeyDown(Key::D) || Input::KeyDown(Key::RightArrow)) GoRight();
}

void HowToPlaySlides::GoPageNum(int page) {
    if (!_canMoveSlides) return;

    const int wrapped = page < 0 ? numberOfSlides - 1 : page < numberOfSlides ? page : 0;
    MoveSlides(std::exchange(_currentSlide, wrapped));
}

void HowToPlaySlides::MoveSlides(int lastSlide) {
    _canMoveSlides = false;
    FadeDot(lastSlide, false);
    FadeDot(_currentSlide, true);

    const float seconds = slidesSpeed / static_cast<float>(numberOfSlides);
    tween::Value(*this, static_cast<float>(lastSlide), static_cast<float>(_currentSlide), seconds, [this](float slide) {
        PlaceStrip(slide);
    }).OnComplete({*this, [this] { _canMoveSlides = true; }});
}

void HowToPlaySlides::PlaceStrip(float slide) {
    strip->anchorMin = {-slide, 0};
    strip->anchorMax = {static_cast<float>(numberOfSlides) - slide, 1};
}

void HowToPlaySlides::ResetDots() {
    for (int index = 0; index < std::ssize(dots); ++index) {
        ShowDot(index, index == 0 ? 1 : 0);
        dots[index]->GetObject().Get<ui::Button>()->SetInteractable(index != 0);
    }
}

void HowToPlaySlides::FadeDot(int index, bool isCurrent) {
    dots[index]->GetObject().Get<ui::Button>()->SetInteractable(!isCurrent);
    const float end = isCurrent ? 1 : 0;
    tween::Value(*this, 1 - end, end, fadeTime, [this, index](float emphasis) { ShowDot(index, emphasis); });
}

void HowToPlaySlides::ShowDot(int index, float emphasis) {
    dots[index]->color = Lerp(disabledColor, enabledColor, emphasis);
    dots[index]->GetBox().width = Lerp(disabledScale, enabledScale, emphasis);
    dots[index]->GetBox().height = disabledScale;
}

}  // namespace tandor
