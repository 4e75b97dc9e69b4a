#pragma once

#include <any>
#include <concepts>
#include <memory>
#include <typeinfo>

#include "platform/base/ref.h"

namespace tandor {

/// The registry through which every part of the client reaches every service, by its exact type.
///
/// A service is a `Tracked`. The registry owns the plain ones; a scene component stays with its object.
class ServiceLocator {
public:
    /// An entry that holds a service is kept, and a component that comes second has its object destroyed.
    template <class T>
    static Ref<T> Register(Ref<T> service) {
        Add(typeid(T), {.typed = service, .service = service});
        return service;
    }

    template <class T>
    static Ref<T> Register(std::shared_ptr<T> owned) {
        const Ref<T> service = owned.get();
        Add(typeid(T), {.typed = service, .service = service, .owned = std::move(owned)});
        return service;
    }

    /// For a plain record that is the base of a `Tracked` which somebody else owns.
    template <class T, std::derived_from<Tracked> Holder>
    static void RegisterAs(Holder& holder) {
        Add(typeid(T), {.typed = Ref<T>(holder), .service = holder});
    }

    /// For a component that serves one scene: it takes the place of its predecessor.
    template <class T>
    static void Replace(T& service) {
        Unregister(service);
        Register<T>(service);
    }

    /// Throws `NullReference` when nothing was registered.
    template <class T>
    static Ref<T> Get() {
        return std::any_cast<const Ref<T>&>(Require(typeid(T)).typed);
    }

    /// Empty when nothing was registered.
    template <class T>
    static Ref<T> TryGet() {
        return ContainsInstanceOf<T>() ? Get<T>() : Ref<T>();
    }

    /// Whether there is an entry, even one that holds no service; `instance` is what it holds.
    template <class T>
    static bool TryGet(Ref<T>& instance) {
        const bool found = ContainsInstanceOf<T>();
        instance = found ? Get<T>() : Ref<T>();
        return found;
    }

    template <class T>
    static bool ContainsInstanceOf() {
        return Find(typeid(T)) != nullptr;
    }

    /// The argument only names the type; it is not compared.
    template <class T>
    static bool IsRegistered(const T&) {
        return ContainsInstanceOf<T>();
    }

    /// Calls `action` with the service, or warns that there is none.
    template <class T, class Action>
    static bool TryOnService(Action&& action) {
        if (!FindOrWarn(typeid(T))) return false;
        action(Get<T>());
        return true;
    }

    /// Removes the entry, whichever instance it holds, and destroys no scene object.
    template <class T>
    static void Unregister(const T&) {
        Remove(typeid(T));
    }

    /// Removes the entry, and destroys the object of a component.
    template <class T>
    static void Unregister() {
        RemoveAndDestroy(typeid(T));
    }

    /// Forgets every service, and destroys none of their objects: the application is quitting.
    static void Clear();

private:
    struct Entry {
        std::any typed;
        Ref<Tracked> service;
        std::shared_ptr<Tracked> owned;

        /// An entry whose service has since been destroyed does not count as empty.
        bool IsEmpty() const { return service == Ref<Tracked>(); }
    };

    class Registry;
    static Registry& TheRegistry();

    static void Add(const std::type_info& type, Entry entry);
    static const Entry* Find(const std::type_info& type);
    static const Entry* FindOrWarn(const std::type_info& type);
    static const Entry& Require(const std::type_info& type);
    static void Remove(const std::type_info& type);
    static void RemoveAndDestroy(const std::type_info& type);
};

}  // namespace tandor
