#pragma once

#include <map>

#include "client/screens/queue/screen_queue.h"

namespace tandor {

/// The queue as the screen manager shows it to its callers.
class IScreenManagerQueue {
public:
    virtual ~IScreenManagerQueue() = default;

    virtual bool IsPlanned(ScreenTypeId id) const = 0;

    /// The screen opens once `parentId` is on top and its conditions let it.
    virtual void Enqueue(QueueScreenData screenInfo, ScreenTypeId parentId) = 0;
};

/// Keeps a queue for each parent screen, and once a frame lets the queue of the top screen open its next entry.
class ScreenQueueManager : public Tracked, public IScreenManagerQueue, public IDebugDataCollector {
public:
    ScreenQueueManager(IScreenOpener& screenOpener, CancellationToken token);

    void Enqueue(QueueScreenData screenInfo, ScreenTypeId parentId) override;
    bool IsPlanned(ScreenTypeId id) const override;
    void UpdateTopScreen(ScreenTypeId topScreen) { _topScreen = topScreen; }

    /// Drops what is queued over the screen.
    void RemoveQueue(ScreenTypeId screen);

    /// By screen type or by request guid.
    template <class Key>
    void RemoveScreenFromAllQueues(Key key) {
        for (auto& [parent, queue] : _screenQueues) queue.Remove(key);
    }

    void Clear();
    void GatherDebugData(ScreenManagerDebugData& debugData) const override;

private:
    Task<> ProcessQueue(CancellationToken token);

    // A queue is emptied but never erased, because a listener may close everything while that queue is at work.
    std::map<ScreenTypeId, ScreenQueue> _screenQueues;
    IScreenOpener& _screenOpener;
    ScreenTypeId _topScreen;
};

}  // namespace tandor
