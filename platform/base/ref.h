#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace tandor {

/// Keeps something's memory in place. It does not stop that thing from being destroyed.
using Pin = std::shared_ptr<const void>;

/// Work that can be ended from outside.
class Stoppable {
public:
    virtual ~Stoppable() = default;
    virtual void Stop() = 0;
};

/// Remembers work that may have to be stopped, without keeping it alive.
class StopList {
public:
    void Add(std::weak_ptr<Stoppable> work);
    void StopAll();

private:
    std::vector<std::weak_ptr<Stoppable>> _work;
};

/// The stages of a `Tracked`. An object that is destroyed while pinned stays readable until it is freed.
enum class Life { Alive, Destroyed, Freed };

/// The base of everything that a `Ref` can point at, that subscribes to events, or that has member coroutines.
class Tracked : public std::enable_shared_from_this<Tracked> {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    bool IsAlive() const { return *_life == Life::Alive; }
    std::shared_ptr<const Life> WatchLife() const { return _life; }

    /// Empty when this is not held by a shared pointer.
    virtual Pin TakePin() const { return weak_from_this().lock(); }

    /// What cannot pin this object must not outlive it.
    void StopWhenFreed(std::weak_ptr<Stoppable> work) const { _dependants.Add(std::move(work)); }

protected:
    void MarkDestroyed() { *_life = Life::Destroyed; }

private:
    std::shared_ptr<Life> _life = std::make_shared<Life>(Life::Alive);
    mutable StopList _dependants;
};

/// Thrown on using a `Ref` that is empty or whose target is gone.
class NullReference : public std::logic_error {
public:
    using logic_error::logic_error;
};

[[noreturn]] void ThrowNullReference(const char* where, bool wasSet);

/// A weak, checked reference. It tests false once its target is destroyed, and throws rather than touch freed memory.
///
/// `T` is a `Tracked`, or an interface that a `Tracked` implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* target) : _target(target), _life(target ? AsTracked(*target).WatchLife() : nullptr) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U& target) : Ref(&target) {}

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _target(other.Readable()), _life(other._life) {}

    explicit operator bool() const { return _life && *_life == Life::Alive; }

    /// Null unless the target is alive.
    T* Get() const { return *this ? _target : nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* target = Readable()) return target;
        ThrowNullReference(__PRETTY_FUNCTION__, _life != nullptr);
    }

    /// Empty unless the target is alive and a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// References are equal when they were made from the same thing, whatever has become of it since.
    friend bool operator==(const Ref& a, const Ref& b) { return a._life == b._life; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    template <class>
    friend class Ref;

    template <class U>
    static const Tracked& AsTracked(const U& target) {
        return dynamic_cast<const Tracked&>(target);
    }

    T* Readable() const { return _life && *_life != Life::Freed ? _target : nullptr; }

    T* _target = nullptr;
    std::shared_ptr<const Life> _life;
};

}  // namespace tandor
