#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/sim/values/bit_set.h"
#include "platform/sim/values/handles.h"
#include "platform/sim/values/sim_error.h"

namespace tandor::sim {

/// One step of a tick. All frames of a session share one instance, so whatever changes belongs in the frame.
template <class GameFrame>
class System {
public:
    virtual ~System() = default;

    virtual bool StartEnabled() const { return true; }

    /// Runs once before the first tick, whether the system starts enabled or not.
    virtual void OnInit(GameFrame&) {}
    virtual void Update(GameFrame&) {}
};

/// A system that visits each entity with all of the components, in the order in which the first ones were added.
template <class GameFrame, class First, class... Others>
class FilterSystem : public System<GameFrame> {
public:
    void Update(GameFrame& frame) final {
        for (auto [entity, first] : frame.template Each<First>()) {
            if ((frame.template Find<Others>(entity) && ...))
                UpdateEntity(frame, entity, first, frame.template Get<Others>(entity)...);
        }
    }

    virtual void UpdateEntity(GameFrame& frame, EntityHandle entity, First& first, Others&... others) = 0;
};

/// One bit for each system, set while it is enabled. It lives in the frame, and so rolls back with it.
using SystemBits = BitSet<1024>;

/// A session's systems in the order of the tick, and the receivers of each signal among them.
template <class GameFrame, class Signals>
class Pipeline;

template <class GameFrame, class... Signals>
class Pipeline<GameFrame, TypeList<Signals...>> {
public:
    using Systems = std::vector<std::unique_ptr<System<GameFrame>>>;

    template <class Signal>
    struct Receiver {
        int index;
        Signal* system;
    };

    explicit Pipeline(Systems systems) : _systems(std::move(systems)), _receivers{{FindReceivers<Signals>()}...} {}

    const Systems& All() const { return _systems; }

    int IndexOf(const std::type_info& type) const {
        for (int index = 0; index < std::ssize(_systems); ++index) {
            if (const auto& system = *_systems[index]; typeid(system) == type) return index;
        }
        throw SimError(std::string("The pipeline has no system ") + type.name());
    }

    template <class Signal>
    const std::vector<Receiver<Signal>>& ReceiversOf() const {
        return static_cast<const ReceiversOfOne<Signal>&>(_receivers).list;
    }

private:
    template <class Signal>
    std::vector<Receiver<Signal>> FindReceivers() const {
        std::vector<Receiver<Signal>> receivers;
        for (int index = 0; index < std::ssize(_systems); ++index) {
            if (auto* receiver = dynamic_cast<Signal*>(_systems[index].get())) receivers.push_back({index, receiver});
        }
        return receivers;
    }

    template <class Signal>
    struct ReceiversOfOne {
        std::vector<Receiver<Signal>> list;
    };

    /// One list for each signal. A tuple of this many lists would cost every file that sees a session a good part of a
    /// second to compile.
    struct Receivers : ReceiversOfOne<Signals>... {};

    Systems _systems;
    Receivers _receivers;
};

}  // namespace tandor::sim
