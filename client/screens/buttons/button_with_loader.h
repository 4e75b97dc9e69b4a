#pragma once

#include <vector>

#include "client/screens/buttons/basic_button.h"
#include "client/screens/widgets/fade_animations.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// A button that shows that it is busy. Each time it is enabled it is ready again.
class ButtonWithLoader : public BasicButton {
public:
    /// Without one, the button's face shows a spinner in place of its caption.
    Ref<SequencialAnimFadeInOutAlpha> loadingBar;
    std::vector<Ref<ui::Label>> buttonTexts;

    /// Does nothing while it is loading already.
    virtual void ShowLoading(bool disableButton);
    virtual void StopLoading(bool enableButton);

    void SetText(bool enable);

protected:
    void OnCreate() override { StopLoading(true); }
    void OnEnable() override { StopLoading(true); }

private:
    void SetLoading(bool isLoading, bool isInteractable);

    bool _isLoading = false;
};

/// Gives the button its loading bar: squares of the ink's colour that fade in turn, over the middle of its face.
void BuildLoadingBar(ButtonWithLoader& button, Color ink);

}  // namespace tandor
