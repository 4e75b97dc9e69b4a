#pragma once

#include <vector>

#include "platform/engine/ui/layout/box.h"
#include "platform/engine/ui/widgets/control.h"
#include "platform/engine/ui/widgets/graphic.h"

namespace tandor {

/// A strip of slides that is paged through by buttons, dots and keys.
class HowToPlaySlides : public Component {
public:
    /// Holds all the slides side by side.
    Ref<ui::Box> strip;
    Ref<ui::Button> leftButton, rightButton;
    int numberOfSlides = 1;

    /// One for each slide, with a button on its object.
    std::vector<Ref<ui::Graphic>> dots;
    Color disabledColor, enabledColor;

    /// The widths of a dot, in canvas units.
    float disabledScale = 28, enabledScale = 100;
    float fadeTime = 0.5f;

    /// A move takes this many seconds, divided by the number of slides.
    float slidesSpeed = 5;

    int CurrentSlide() const { return _currentSlide; }
    void GoLeft() { GoPageNum(_currentSlide - 1); }
    void GoRight() { GoPageNum(_currentSlide + 1); }

    /// A page beyond either end means the other end. Does nothing during a move.
    void GoPageNum(int page);

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    void MoveSlides(int lastSlide);
    void PlaceStrip(float slide);
    void ResetDots();
    void FadeDot(int index, bool isCurrent);
    void ShowDot(int index, float emphasis);

    int _currentSlide = 0;
    bool _canMoveSlides = true;
};

}  // namespace tandor
