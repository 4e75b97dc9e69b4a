#include "platform/base/run_local.h"

#include <vector>

namespace tandor {
namespace {

std::vector<std::function<void()>>& EndActions() {
    static std::vector<std::function<void()>> actions;
    return actions;
}

}  // namespace

void AtEndOfRun(std::function<void()> action) {
    EndActions().push_back(std::move(action));
}

void EndRun() {
    // A destructor may use another `RunLocal` and so bring it back for one more round.
    while (!EndActions().empty()) {
        const std::function<void()> action = std::move(EndActions().back());
        EndActions().pop_back();
        action();
    }
}

}  // namespace tandor
