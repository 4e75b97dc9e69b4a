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

    /// Disposes every item, and stays usable.
    void Clear() {
        for (const Subscription& item : std::exchange(_items, {})) item.Dispose();
    }

    void Dispose() {
        _disposed = true;
        Clear();
    }

private:
    std::vector<Subscription> _items;
    bool _disposed = false;
};

}  // namespace tandor
