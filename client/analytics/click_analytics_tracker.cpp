/*
 * Sends a click report when its object's button is pressed or its toggle is switched on.
 * TrackClicks puts a tracker on such objects, OnCreate fills in the names and widgets and then
 * subscribes, and the reports go to AnalyticsManager through the service locator.
 */
#include "client/analytics/click_analytics_tracker.h"

#include "client/analytics/analytics_manager.h"
#include "client/app/service_locator.h"
#include "client/screens/framework/screen.h"
#include "platform/engine/ui/widgets/toggle.h"

namespace tandor {

void ClickAnalyticsTracker::OnCreate() {
    // Has to come before the subscriptions, which use the widgets it finds; a widget still missing
    // afterwards is skipped.
    FillUnsetFields();
    if (button) button->Clicked.Subscribe(*this, &ClickAnalyticsTracker::SendAnalytics);
    if (toggle) toggle->ValueChanged.Subscribe(*this, &ClickAnalyticsTracker::OnToggleStateChanged);
}

void ClickAnalyticsTracker::FillUnsetFields() {
    const Object& object = GetObject();
    if (!button) button = object.Get<ui::Button>();
    if (!toggle) toggle = object.Get<ui::Toggle>();

    const IScreen* screen = object.GetInParents<IScreen>().Get();
    // typeid on the dereferenced screen names its actual class, not IScreen; the null check
    // matters, as typeid throws on a null pointer.
    if (screenName.empty() && screen) screenName = ClassName(typeid(*screen));
    if (itemName.empty()) itemName = object.name;
}

void ClickAnalyticsTracker::OnToggleStateChanged(bool isOn) {
    if (isOn) SendAnalytics();
}

void ClickAnalyticsTracker::SendAnalytics() {
    ServiceLocator::TryOnService<AnalyticsManager>(
        [this](auto analytics) { analytics->SendClickEvent(screenName, itemName); });
}

void TrackClicks(Object& screen) {
    for (const Ref<ui::Control>& control : screen.GetAllInChildren<ui::Control>(Search::All)) {
        Object& object = control->GetObject();
        // GetOrAdd keeps a tracker that the layout already placed, with its own names, so a click
        // is not reported twice.
        if (object.Get<ui::Button>() || object.Get<ui::Toggle>()) object.GetOrAdd<ClickAnalyticsTracker>();
    }
}

}  // namespace tandor
