#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace tandor {

/// A subscription to the event bus. It lasts until it is disposed or its owner goes, whether or not this is kept.
class Subscription {
public:
    void Dispose() const { *_disposed = true; }
    bool IsDisposed() const { return *_disposed; }

    bool operator==(const Subscription&) const = default;

private:
    std::shared_ptr<bool> _disposed = std::make_shared<bool>(false);
};

/// Subscriptions that end together.
class CompositeDisposable {
public:
    /// Once the whole is disposed, whatever is added is disposed at once.
    void Add(Subscription item) { _disposed ? item.Dispose() : _items.push_back(std::move(item)); }

    /// Disposes the item when it is one of these.
    bool Remove(const Subscription& item) {
        if (std::erase(_items, item) == 0) return false;
        item.Dispose();
        return true;
    }

    /// Disposes every item, and stays usable.
    void Clear() {
        for (const Subscription& item : std::exchange(_items, {})) item.Dispose();
    }

    void Dispose() {
        _disposed = true;
        Clear();
    }

    bool Contains(const Subscription& item) const { return std::ranges::find(_items, item) != _items.end(); }
    int Count() const { return static_cast<int>(_items.size()); }
    bool IsDisposed() const { return _disposed; }

private:
    std::vector<Subscription> _items;
    bool _disposed = false;
};

}  // namespace tandor
