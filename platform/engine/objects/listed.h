#pragma once

#include <list>
#include <memory>
#include <vector>

#include "platform/base/run_local.h"
#include "platform/engine/objects/component.h"

namespace tandor {

/// A kind of component whose members can all be found without walking the scenes.
template <class T>
class Listed : public Component {
public:
    /// Those that are active and enabled, oldest first. The pointers hold until the frame's destructions.
    static std::vector<T*> Running() {
        std::vector<T*> running;
        for (Listed* member : *_shared->members) {
            if (member->IsActiveAndEnabled()) running.push_back(static_cast<T*>(member));
        }
        return running;
    }

    ~Listed() override { _members->erase(_place); }

protected:
    Listed() = default;

private:
    using Members = std::list<Listed*>;

    /// Members share the list, because one may be freed after the run has ended.
    struct Shared {
        std::shared_ptr<Members> members = std::make_shared<Members>();
    };

    static inline RunLocal<Shared> _shared;

    std::shared_ptr<Members> _members = _shared->members;
    typename Members::iterator _place = _members->insert(_members->end(), this);
};

}  // namespace tandor
