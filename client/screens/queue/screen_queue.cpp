/*
 * Keeps waiting screens sorted by priority and passes at most one to the opener per `TryShowNext`.
 * Expired entries are dropped first, then the walk from the front stops at the first ready entry
 * or at a blocking one that is not ready. Events about removed entries go out only after those
 * entries have left the queue.
 */
#include "client/screens/queue/screen_queue.h"

#include "client/screens/events/screen_events.h"
#include "client/screens/framework/screen_manager_debug_data.h"
#include "client/screens/framework/screen_manager_logger.h"

namespace tandor {
namespace {

// The fallback decides what a throwing condition does: a failed expiry test drops the entry, while
// a failed show test keeps it queued to be tried again.
bool Test(const IScreenCondition& condition, bool whenItThrows) {
    try {
        return condition.IsSatisfied();
    } catch (...) {
        ScreenManagerLogger().LogError(ExceptionText());
        return whenItThrows;
    }
}

}  // namespace

bool QueueScreenData::IsExpired() const {
    return ExpireConditions && Test(*ExpireConditions, true);
}

bool QueueScreenData::IsReadyToShow() const {
    // Without show conditions an entry is ready at once, just as one without expire conditions
    // never expires.
    return !ShowConditions || Test(*ShowConditions, false);
}

bool ScreenQueue::HasScreen(ScreenTypeId screen) const {
    return std::ranges::any_of(_screensQueue, [screen](const auto& entry) { return entry.ScreenData.Id == screen; });
}

void ScreenQueue::Enqueue(QueueScreenData screen) {
    ScreenManagerLogger().Log("[Queue] Added new screen : {0} [Parent:{1}].", screen.ScreenData.Id, _parentId);
    // Finds the first strictly lower priority. With 5, 3, 1 queued, a new 3 lands before the 1 and
    // behind the older 3; when nothing is lower, it goes to the end.
    const auto lower =
        std::ranges::find_if(_screensQueue, [&](const auto& entry) { return entry.Priority < screen.Priority; });
    _screensQueue.insert(lower, std::move(screen));
}

void ScreenQueue::TryShowNext() {
    RemoveExpiredScreensFromQueue();

    for (auto entry = _screensQueue.begin(); entry != _screensQueue.end(); ++entry) {
        if (entry->IsReadyToShow()) {
            // Copied because `erase` destroys the entry and invalidates the iterator. Erasing
            // before `Open` also means the entry is no longer queued while the opener runs.
            const ScreenData next = entry->ScreenData;
            ScreenManagerLogger().Log("[Queue] Show Next From Queue : {0}", next.Id);
            _screensQueue.erase(entry);
            _screenOpener.Open(next, false);
            return;
        }
        if (entry->IsBlockingQueue) return;
    }
}

void ScreenQueue::Remove(ScreenTypeId id) {
    RemoveAndAnnounce([id](const QueueScreenData& entry) { return entry.ScreenData.Id == id; });
}

void ScreenQueue::Remove(Guid guid) {
    RemoveAndAnnounce([guid](const QueueScreenData& entry) { return entry.ScreenData.ScreenGuid == guid; });
}

void ScreenQueue::GatherDebugData(ScreenManagerDebugData& debugData) const {
    if (debugData.ScreenQueue.contains(_parentId))
        ScreenManagerLogger().LogError("Already has queue with type {0}", _parentId);
    debugData.ScreenQueue[_parentId] = _screensQueue;
}

void ScreenQueue::RemoveExpiredScreensFromQueue() {
    for (const ScreenData& expired : TakeOut(&QueueScreenData::IsExpired)) {
        SimpleBusExtensions::Publish(ScreenExpiredEvent{.ScreenData = expired}, EventStreams::UserInterface());
        ScreenManagerLogger().Log("[Queue] Screen expired : {0}", expired.Id);
    }
}

void ScreenQueue::RemoveAndAnnounce(const std::function<bool(const QueueScreenData&)>& matches) {
    for (const ScreenData& removed : TakeOut(matches)) {
        SimpleBusExtensions::Publish(ScreenRemovedFromQueueEvent{.ScreenData = removed}, EventStreams::UserInterface());
    }
}

ScreenList ScreenQueue::TakeOut(const std::function<bool(const QueueScreenData&)>& matches) {
    ScreenList taken;
    // Going backwards, an erase shifts only entries already checked. The signed index lets the
    // loop end at -1, where an empty queue starts.
    for (auto i = std::ssize(_screensQueue) - 1; i >= 0; --i) {
        if (!matches(_screensQueue[i])) continue;
        taken.push_back(_screensQueue[i].ScreenData);
        _screensQueue.erase(_screensQueue.begin() + i);
    }
    return taken;
}

}  // namespace tandor
