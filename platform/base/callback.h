#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "platform/base/ref.h"

namespace tandor {

/// Something to call later, for as long as its owner is alive. Calling an empty or orphaned one does nothing.
///
///     service.Load({*this, &Screen::OnLoaded});
///     service.Load({*this, [this](bool ok) { ... }});
///
/// The handler takes all of the arguments or none, and its result (a task, for instance) is dropped.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Handler>
        requires std::is_base_of_v<Tracked, Owner>
    Callback(Owner& owner, Handler handler) : _owner(owner), _call(Adapt(owner, std::move(handler))) {}

    template <class Owner, class Handler>
    Callback(const Ref<Owner>& owner, Handler handler) {
        if (owner) *this = Callback(*owner, std::move(handler));
    }

    /// For a handler that refers to nothing which could go away before it is called.
    template <class Handler>
    static Callback Unowned(Handler handler) {
        static const Tracked process;
        return Callback(process, std::move(handler));
    }

    explicit operator bool() const { return static_cast<bool>(_owner); }

    void operator()(Args... arguments) const {
        if (!_owner) return;

        // The handler may destroy its owner, or overwrite this very callback.
        const Pin pin = _owner->TakePin();
        const std::shared_ptr<const Function> call = _call;
        (*call)(std::forward<Args>(arguments)...);
    }

private:
    using Function = std::function<void(Args...)>;

    template <class Owner, class Handler>
    static std::shared_ptr<const Function> Adapt([[maybe_unused]] Owner& owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            if constexpr (std::is_invocable_v<Handler, Owner&, Args...>) {
                return Share(
                    [&owner, handler](Args... arguments) { (owner.*handler)(std::forward<Args>(arguments)...); });
            } else {
                return Share([&owner, handler](Args...) { (owner.*handler)(); });
            }
        } else if constexpr (std::is_invocable_v<Handler&, Args...>) {
            return Share(std::move(handler));
        } else {
            return Share([handler = std::move(handler)](Args...) mutable { handler(); });
        }
    }

    static std::shared_ptr<const Function> Share(Function function) {
        return std::make_shared<const Function>(std::move(function));
    }

    Ref<const Tracked> _owner;
    std::shared_ptr<const Function> _call;
};

}  // namespace tandor
