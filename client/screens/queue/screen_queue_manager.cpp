/*
 * Sorts queued screens by parent and runs an endless loop that, once a frame, lets only the top
 * screen's queue act. Entries under other parents wait, and are not even checked for expiry, until
 * their parent is on top.
 */
#include "client/screens/queue/screen_queue_manager.h"

#include "client/screens/framework/screen_manager_debug_data.h"

namespace tandor {

ScreenQueueManager::ScreenQueueManager(IScreenOpener& screenOpener, CancellationToken token)
    : _screenOpener(screenOpener) {
    ProcessQueue(std::move(token));
}

void ScreenQueueManager::Enqueue(QueueScreenData screenInfo, ScreenTypeId parentId) {
    // The first `parentId` is the map key, the second the queue's constructor argument. A queue is
    // built only for a parent that has none yet.
    _screenQueues.try_emplace(parentId, parentId, _screenOpener).first->second.Enqueue(std::move(screenInfo));
}

bool ScreenQueueManager::IsPlanned(ScreenTypeId id) const {
    return std::ranges::any_of(_screenQueues, [id](const auto& entry) { return entry.second.HasScreen(id); });
}

void ScreenQueueManager::RemoveQueue(ScreenTypeId screen) {
    if (const auto found = _screenQueues.find(screen); found != _screenQueues.end()) found->second.Clear();
}

void ScreenQueueManager::Clear() {
    for (auto& [parent, queue] : _screenQueues) queue.Clear();
}

void ScreenQueueManager::GatherDebugData(ScreenManagerDebugData& debugData) const {
    // Emptied first, since each queue logs an error when its parent is already listed.
    debugData.ScreenQueue.clear();
    for (const auto& [parent, queue] : _screenQueues) queue.GatherDebugData(debugData);
}

Task<> ScreenQueueManager::ProcessQueue(CancellationToken token) {
    while (true) {
        co_await EndOfFrame(token);
        if (const auto top = _screenQueues.find(_topScreen); top != _screenQueues.end()) top->second.TryShowNext();
    }
}

}  // namespace tandor
