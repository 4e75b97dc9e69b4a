/*
 * Keeps the faults in the order they were added, under one mutex, and matches requests against
 * them; a strike carries a copy of its fault, so it outlives a later Clear.
 */
#include "sandbox/http/fault_script.h"

namespace tandor::sandbox {

bool Selects(const std::string& selector, const std::string& route, const std::string& path) {
    return selector.starts_with('/') ? path.starts_with(selector) : selector == route;
}

void FaultScript::Add(std::string selector, Fault fault) {
    const std::scoped_lock lock{_mutex};
    _entries.push_back({std::move(selector), std::move(fault)});
}

void FaultScript::Clear() {
    const std::scoped_lock lock{_mutex};
    _entries.clear();
    // A strike taken under script 0 differs from 1 after this, which is how WasClearedSince tells.
    ++_script;
}

std::optional<FaultScript::Strike> FaultScript::Take(const std::string& route, const std::string& path) {
    const std::scoped_lock lock{_mutex};
    for (auto& [selector, fault] : _entries) {
        if (fault.strikesLeft == 0 || !Selects(selector, route, path)) continue;
        // A pass does not end the search, so a later entry may still strike this same request: two
        // matching entries with After(1) both count down to 0 on it.
        if (fault.passesLeft > 0) {
            --fault.passesLeft;
            continue;
        }
        --fault.strikesLeft;
        return Strike{fault, _script};
    }
    return std::nullopt;
}

bool FaultScript::WasClearedSince(const Strike& strike) {
    const std::scoped_lock lock{_mutex};
    return strike.script != _script;
}

}  // namespace tandor::sandbox
