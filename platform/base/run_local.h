#pragma once

#include <functional>
#include <memory>

namespace tandor {

/// Has `action` called when the run ends; the latest is called first.
void AtEndOfRun(std::function<void()> action);

/// Discards every `RunLocal`. The scheduler calls this as it goes.
void EndRun();

/// A static variable that lasts for one run of the program: made on first use, discarded when the run ends.
///
/// All mutable statics are of this kind, so a second run in the same process starts as clean as a new process.
template <class T>
class RunLocal {
public:
    constexpr RunLocal() = default;
    RunLocal(const RunLocal&) = delete;

    T* operator->() { return &**this; }
    T& operator*() {
        if (!_value) {
            _value = std::make_unique<T>();
            AtEndOfRun([this] { _value.reset(); });
        }
        return *_value;
    }

private:
    std::unique_ptr<T> _value;
};

}  // namespace tandor
