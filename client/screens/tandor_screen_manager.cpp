/*
 * Static calls look up the registered instance in the service locator and forward to the
 * `ScreenManager` it owns. `Initialize` must therefore have run, and the instance must be
 * registered, before any of them is used. Opening, switching and queueing differ mainly in what
 * happens around the request they build from a type id and a context.
 */
#include "client/screens/tandor_screen_manager.h"

#include <algorithm>
#include <stdexcept>

#include "client/app/service_locator.h"
#include "client/screens/framework/screen_manager.h"
#include "client/screens/loading/addressable_screen_loader.h"
#include "client/screens/loading/screen_settings_provider.h"

namespace tandor {

void TandorScreenManager::Initialize() {
    GetObject().MakePersistent();
    // Both the loader and the manager take `*mobileScreens`, so that field must be set before this
    // runs.
    auto loader = std::make_unique<AddressableScreenLoader>(*mobileScreens, GetObject());
    _screenManager = std::make_shared<ScreenManager>(std::move(loader), *mobileScreens, *this);
}

Ref<ScreenSettingsProvider> TandorScreenManager::GetScreenSettingsProvider() const {
    return mobileScreens.get();
}

void TandorScreenManager::GatherDebugData(ScreenManagerDebugData& debugData) const {
    _screenManager->GatherDebugData(debugData);
}

ScreenTypeId TandorScreenManager::Home() {
    const auto home = ServiceLocator::Get<TandorScreenManager>()->GetScreenSettingsProvider()->Home();
    if (!home) throw std::logic_error("The catalogue of screens names no home screen.");
    return *home;
}

void BackToHome() {
    // When home is not open, `BackTo` switches to it and closes the rest. `SwitchToHome` requests
    // a new home even if one is open.
    TandorScreenManager::BackTo(TandorScreenManager::Home());
}

void SwitchToHome() {
    TandorScreenManager::SwitchToScreen(TandorScreenManager::Home(), {}, SwitchMode::CloseAllPrevious);
}

void TandorScreenManager::Close(ScreenTypeId id) {
    GetScreenManager().Close(id);
}

void TandorScreenManager::Close(Guid guid) {
    GetScreenManager().Close(guid);
}

void TandorScreenManager::CloseAll(bool instantly, bool cleanQueue) {
    GetScreenManager().CloseAll(instantly, cleanQueue);
}

void TandorScreenManager::Back() {
    GetScreenManager().Back();
}

ScreenList TandorScreenManager::GetOpenedScreens() {
    return GetScreenManager().OpenedScreens();
}

ScreenTypeId TandorScreenManager::GetTopScreen() {
    return GetScreenManager().TopScreen();
}

Task<> TandorScreenManager::WaitUntilHidden(Guid guid) {
    return GetScreenManager().WaitUntilHidden(guid);
}

Task<> TandorScreenManager::WaitUntilStartsHiding(Guid guid) {
    return GetScreenManager().WaitUntilStartsHiding(guid);
}

IScreenManager& TandorScreenManager::GetScreenManager() {
    return *ServiceLocator::Get<TandorScreenManager>()->_screenManager;
}

Task<Guid> TandorScreenManager::OpenScreen(ScreenTypeId id, ScreenContext context, OpenOptions options) {
    return GetScreenManager().Open({id, std::move(context), options.hidePreviousScreens, options.showLoadingIndicator},
                                   options.replaceExisting);
}

void TandorScreenManager::SwitchToScreen(ScreenTypeId id, ScreenContext context, SwitchMode switchMode) {
    // Guids are collected before the new request, so it cannot be among those closed, even when it
    // has the same class as an open screen. With A over B, `CloseLast` closes A and
    // `CloseAllPrevious` closes both.
    PooledList<Guid> previous;
    const ScreenList& opened = GetScreenManager().OpenedScreens();
    if (switchMode == SwitchMode::CloseLast && !opened.empty()) previous.push_back(opened.front().ScreenGuid);
    if (switchMode == SwitchMode::CloseAllPrevious)
        for (const ScreenData& screen : opened) previous.push_back(screen.ScreenGuid);
    OpenScreen(id, std::move(context), {.replaceExisting = true});
    // Walks the collected guids rather than the opened list, which closing may change.
    for (const Guid guid : previous) Close(guid);
}

void TandorScreenManager::EnqueueScreen(ScreenTypeId id, ScreenContext context,
                                        std::optional<ScreenTypeId> parentScreen) {
    // Without a given parent, the top screen at this moment is used, and a later change of top
    // does not move the entry. The remaining fields keep their defaults: no conditions, not
    // blocking, priority 0.
    GetScreenManager().Queue().Enqueue({{id, std::move(context), false}}, parentScreen.value_or(GetTopScreen()));
}

void TandorScreenManager::BackTo(ScreenTypeId id) {
    IsOpened(id) ? GetScreenManager().BackTo(id) : SwitchToScreen(id, {}, SwitchMode::CloseAllPrevious);
}

bool TandorScreenManager::IsOpened(ScreenTypeId id) {
    return std::ranges::count(GetScreenManager().OpenedScreens(), id, &ScreenData::Id) > 0;
}

bool TandorScreenManager::IsPlanned(ScreenTypeId id) {
    return GetScreenManager().Queue().IsPlanned(id);
}

}  // namespace tandor
