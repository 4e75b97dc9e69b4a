/*
 * Carries a screen through its states and ties it to its canvas. Show and Hide each run the
 * screen's own hook beside the appearing behaviour, then a closing hook, and only then settle the
 * state. OnAttach must come before OnCreate, which already uses the canvas.
 */
#include "client/screens/base_screen.h"

#include "client/screens/appearing/appearing_behaviours.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/engine/ui/canvas.h"

namespace tandor {

Task<> BaseScreen::Initialize(ScreenContext context) {
    _context = std::move(context);
    return {};
}

Task<> BaseScreen::Show() {
    _state = ScreenState::Appearing;
    // Both start together, and the slower one decides when the screen goes on.
    co_await WhenAll({OnStartShow(), _appearingStrategy->Show()});
    // The screen may have been destroyed during the wait, and its hook must not run then.
    if (IsAlive()) co_await OnShown();
    _state = ScreenState::Shown;
}

Task<> BaseScreen::Hide() {
    _state = ScreenState::Disappearing;
    co_await WhenAll({OnStartHide(), _appearingStrategy->Hide()});
    if (IsAlive()) co_await OnHidden();
    _state = ScreenState::Hidden;
}

void BaseScreen::SetDrawingOrder(int order) {
    _canvas->sortingOrder = order;
    // The index at creation serves as the base: a screen created at 2 and given order 10 asks for
    // index 12.
    GetObject().SetSiblingIndex(order + _defaultSortingOrder);
}

void BaseScreen::CloseScreen() {
    // Goes through the manager instead of calling Hide, so that the closing is handled as a
    // request for this one opening.
    TandorScreenManager::Close(_guid);
}

void BaseScreen::OnAttach() {
    _canvas = GetObject().GetOrAdd<ui::Canvas>();
}

void BaseScreen::OnCreate() {
    _canvas->overridesSorting = true;
    _defaultSortingOrder = GetObject().SiblingIndex();
    _appearingStrategy = FindAppearingBehaviour();
}

Ref<IAppearingScreenBehaviour> BaseScreen::FindAppearingBehaviour() {
    for (const auto& component : GetObject().Components()) {
        auto* behaviour = dynamic_cast<IAppearingScreenBehaviour*>(component.get());
        // Components that are screens are passed over, or a screen could be taken as its own
        // behaviour and its Show would call itself.
        if (behaviour && !dynamic_cast<IScreen*>(behaviour)) return behaviour;
    }
    return GetObject().Add<InstantAppearingBehaviour>();
}

}  // namespace tandor
