#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/http/fault.h"

namespace tandor::sandbox {

/// Whether a request is meant by `selector`, which is a route's name or, from its "/" on, the start of a path.
bool Selects(const std::string& selector, const std::string& route, const std::string& path);

/// The faults that wait for their requests. Any thread may use it.
class FaultScript {
public:
    /// A fault that has met its request.
    struct Strike {
        Fault fault;
        int script;  ///< Which script it came from: each `Clear` starts a new one.
    };

    void Add(std::string selector, Fault fault);
    void Clear();

    /// Uses up one strike of the earliest fault that is due for this request.
    std::optional<Strike> Take(const std::string& route, const std::string& path);

    bool WasClearedSince(const Strike& strike);

private:
    struct Entry {
        std::string selector;
        Fault fault;
    };

    std::mutex _mutex;
    std::vector<Entry> _entries;
    int _script = 0;
};

}  // namespace tandor::sandbox
