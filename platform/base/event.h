#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/base/callback.h"
#include "platform/base/log.h"

namespace tandor {
namespace detail {

/// What every `Event` shares, whatever its arguments.
class ListenerList {
public:
    /// Tells one member function from another; all zero for any other handler.
    using MethodId = std::array<char, sizeof(void (Tracked::*)())>;

    struct Listener {
        Ref<const Tracked> owner;
        MethodId method;
        std::shared_ptr<const void> callback;
    };

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;

    /// Ends every subscription of the owner.
    void Unsubscribe(const Tracked& owner);
    void Clear();
    bool HasListeners() const;

protected:
    template <class Handler>
    static MethodId IdOf([[maybe_unused]] const Handler& handler) {
        MethodId id{};
        if constexpr (std::is_member_function_pointer_v<Handler>) std::memcpy(id.data(), &handler, id.size());
        return id;
    }

    void Add(Listener listener);
    void Remove(const Tracked& owner, const MethodId& method);
    void ForEachCallback(const std::function<void(const void* callback)>& call) const;

private:
    void RemoveIf(const std::function<bool(const Listener&)>& matches);

    std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace detail

/// A notice with any number of listeners, called in the order in which they subscribed.
///
/// A subscription ends with its owner. Listeners may do anything while they are called, even destroy the event: one
/// that is added then waits for the next raise, and one that is removed is not called. An exception is logged and
/// the remaining listeners still run.
template <class... Args>
class Event : public detail::ListenerList {
public:
    /// Subscribing the same member function of the same owner again changes nothing.
    template <class Owner, class Handler>
        requires std::is_base_of_v<Tracked, Owner>
    void Subscribe(Owner& owner, Handler handler) {
        const MethodId method = IdOf(handler);
        Add({owner, method, std::make_shared<const Callback<Args...>>(owner, std::move(handler))});
    }

    template <class Owner, class Handler>
    void Subscribe(const Ref<Owner>& owner, Handler handler) {
        if (owner) Subscribe(*owner, std::move(handler));
    }

    using ListenerList::Unsubscribe;

    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(const Tracked& owner, Method method) {
        Remove(owner, IdOf(method));
    }

    void Raise(Args... arguments) const {
        ForEachCallback(
            [&](const void* callback) { (*static_cast<const Callback<Args...>*>(callback))(arguments...); });
    }
};

}  // namespace tandor
