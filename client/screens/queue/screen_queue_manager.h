#pragma once

#include <map>

#include "client/screens/queue/screen_queue.h"

namespace tandor {

struct ScreenManagerDebugData;

/// Keeps a queue for each parent screen, and once a frame lets the queue of the top screen open its next entry.
class ScreenQueueManager : public Tracked {
public:
    ScreenQueueManager(IScreenOpener& screenOpener, CancellationToken token);

    void Enqueue(QueueScreenData screenInfo, ScreenTypeId parentId);
    bool IsPlanned(ScreenTypeId id) const;
    void UpdateTopScreen(ScreenTypeId topScreen) { _topScreen = topScreen; }

    /// Drops what is queued over the screen.
    void RemoveQueue(ScreenTypeId screen);

    /// By screen type or by request guid.
    template <class Key>
    void RemoveScreenFromAllQueues(Key key) {
        for (auto& [parent, queue] : _screenQueues) queue.Remove(key);
    }

    void Clear();
    void GatherDebugData(ScreenManagerDebugData& debugData) const;

private:
    Task<> ProcessQueue(CancellationToken token);

    // A queue is emptied but never erased, because a listener may close everything while that queue is at work.
    std::map<ScreenTypeId, ScreenQueue> _screenQueues;
    IScreenOpener& _screenOpener;
    ScreenTypeId _topScreen;
};

}  // namespace tandor
