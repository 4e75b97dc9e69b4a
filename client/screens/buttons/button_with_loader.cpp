/*
 * Entering and leaving the busy state both go through SetLoading, which changes the flag,
 * interactability, captions and indicator in one step.
 */
#include "client/screens/buttons/button_with_loader.h"

namespace tandor {

void ButtonWithLoader::ShowLoading(bool disableButton) {
    if (!_isLoading) SetLoading(true, !disableButton);
}

void ButtonWithLoader::StopLoading(bool enableButton) {
    // There is no check of `_isLoading` here, so OnCreate and OnEnable apply the ready look even
    // when nothing was loading.
    SetLoading(false, enableButton);
}

void ButtonWithLoader::SetText(bool enable) {
    for (const Ref<ui::Label>& text : buttonTexts) text->SetActive(enable);
}

void ButtonWithLoader::SetLoading(bool isLoading, bool isInteractable) {
    _isLoading = isLoading;
    SetInteractable(isInteractable);
    SetText(!isLoading);
    if (loadingBar) loadingBar->SetActive(isLoading);
    loading = isLoading && !loadingBar;
}

}  // namespace tandor
