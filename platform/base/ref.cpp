#include "platform/base/ref.h"

#include <utility>

#include "platform/base/text.h"

namespace tandor {

void StopList::Add(std::weak_ptr<Stoppable> work) {
    // Sweeping only when the list is about to grow keeps adding cheap.
    if (_work.size() == _work.capacity()) std::erase_if(_work, [](const auto& entry) { return entry.expired(); });
    _work.push_back(std::move(work));
}

void StopList::StopAll() {
    for (const auto& entry : std::exchange(_work, {})) {
        if (const auto work = entry.lock()) work->Stop();
    }
}

Tracked::~Tracked() {
    *_life = Life::Freed;
    _dependants.StopAll();
}

void ThrowNullReference(const char* where, bool wasSet) {
    throw NullReference(Format("{0} reference used in {1}", wasSet ? "Dead" : "Empty", where));
}

}  // namespace tandor
