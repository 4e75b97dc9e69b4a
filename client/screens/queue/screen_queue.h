#pragma once

#include <vector>

#include "client/screens/framework/debug_data_collector.h"
#include "client/screens/framework/screen_data.h"
#include "client/screens/queue/screen_conditions.h"

namespace tandor {

/// A screen that waits for its turn over a parent screen.
struct QueueScreenData {
    tandor::ScreenData ScreenData;

    /// While this entry is not ready, none behind it shows.
    bool IsBlockingQueue = false;
    ScreenCondition ExpireConditions;
    ScreenCondition ShowConditions;

    /// Higher shows first; equals show in the order they came.
    int Priority = 0;

    /// A condition that throws counts as expired, or as not ready.
    bool IsExpired() const;
    bool IsReadyToShow() const;
};

/// The screens queued over one parent, in the order in which they will show.
class ScreenQueue : public IDebugDataCollector {
public:
    ScreenQueue(ScreenTypeId parentId, IScreenOpener& screenOpener)
        : _parentId(parentId), _screenOpener(screenOpener) {}

    const std::vector<QueueScreenData>& Screens() const { return _screensQueue; }
    bool HasScreen(ScreenTypeId screen) const;

    void Enqueue(QueueScreenData screen);

    /// Drops what has expired, then opens the first entry that is ready.
    void TryShowNext();

    void Remove(ScreenTypeId id);
    void Remove(Guid guid);
    void Clear() { _screensQueue.clear(); }

    /// Adds this queue under its parent.
    void GatherDebugData(ScreenManagerDebugData& debugData) const override;

private:
    void RemoveExpiredScreensFromQueue();
    void RemoveAndAnnounce(const std::function<bool(const QueueScreenData&)>& matches);

    /// The last entry comes first.
    ScreenList TakeOut(const std::function<bool(const QueueScreenData&)>& matches);

    std::vector<QueueScreenData> _screensQueue;
    ScreenTypeId _parentId;
    IScreenOpener& _screenOpener;
};

}  // namespace tandor
