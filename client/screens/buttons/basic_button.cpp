/*
 * Pointer events pass one input check before they change the shared cursor and raise the matching
 * hover event, while changes of interactability are passed on to the animator as triggers.
 */
#include "client/screens/buttons/basic_button.h"

#include "client/app/service_locator.h"
#include "client/screens/buttons/cursor_manager.h"
#include "platform/engine/animation/animator.h"

namespace tandor {
namespace {

void SetCursor(void (CursorManager::*change)()) {
    // Without a registered cursor service the picture stays as it is, and the hover events still
    // go out.
    if (const auto cursor = ServiceLocator::TryGet<CursorManager>()) (*cursor.*change)();
}

}  // namespace

void BasicButton::SetInteractable(bool isInteractable) {
    Button::SetInteractable(isInteractable);

    const Ref<Animator> animator = GetObject().Get<Animator>();
    if (!animator || !GetObject().IsActiveInHierarchy()) return;
    // The opposite trigger is cleared first, so that quickly disabling and enabling the button
    // does not leave both set.
    animator->ResetTrigger(isInteractable ? "Disabled" : "Normal");
    animator->SetTrigger(isInteractable ? "Normal" : "Disabled");
}

void BasicButton::OnPointerEnter(const ui::PointerEvent&) {
    if (!AcceptsInput()) return;
    SetCursor(&CursorManager::SetHoverEnter);
    OnPointerEnterEvent.Raise();
}

void BasicButton::OnPointerExit(const ui::PointerEvent&) {
    if (!AcceptsInput()) return;
    SetCursor(&CursorManager::SetHoverExit);
    OnPointerExitEvent.Raise();
}

void BasicButton::OnPointerUp(const ui::PointerEvent&) {
    if (AcceptsInput()) SetCursor(&CursorManager::SetHoverExit);
}

}  // namespace tandor
