#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <mutex>
#include <ranges>
#include <span>
#include <stdexcept>
#include <type_traits>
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

/// Subscriptions that end together. It may be shared between threads; items are disposed outside its lock.
class CompositeDisposable {
public:
    /// Once the list has grown past this capacity, it is halved when fewer than half of it is in use.
    static constexpr std::size_t SHRINK_THRESHOLD = 64;

    CompositeDisposable() = default;
    explicit CompositeDisposable(std::size_t capacity) { _items.reserve(capacity); }
    CompositeDisposable(std::initializer_list<Subscription> items) : _items(items) {}

    template <std::ranges::input_range Items>
        requires(!std::same_as<std::remove_cvref_t<Items>, CompositeDisposable> &&
                 std::convertible_to<std::ranges::range_reference_t<Items>, Subscription>)
    explicit CompositeDisposable(Items&& items) : _items(std::ranges::begin(items), std::ranges::end(items)) {}

    /// Once the whole is disposed, whatever is added is disposed at once.
    void Add(Subscription item) {
        {
            const std::scoped_lock lock(_gate);
            if (!_disposed) {
                _items.push_back(std::move(item));
                return;
            }
        }
        item.Dispose();
    }

    /// Disposes the item when it was held. Nothing is held once the whole is disposed.
    bool Remove(const Subscription& item) {
        {
            const std::scoped_lock lock(_gate);
            const auto found = std::ranges::find(_items, item);
            if (_disposed || found == _items.end()) return false;
            _items.erase(found);
            ShrinkWhenMostlyUnused();
        }
        item.Dispose();
        return true;
    }

    bool Contains(const Subscription& item) const {
        const std::scoped_lock lock(_gate);
        return std::ranges::find(_items, item) != _items.end();
    }

    /// Copies the items, in the order they were added, to `array` from `index` on.
    void CopyTo(std::span<Subscription> array, std::size_t index) const {
        const std::scoped_lock lock(_gate);
        if (index > array.size() || array.size() - index < _items.size())
            throw std::out_of_range("The array cannot take every item from the given index.");
        std::ranges::copy(_items, array.begin() + static_cast<std::ptrdiff_t>(index));
    }

    std::size_t Count() const {
        const std::scoped_lock lock(_gate);
        return _items.size();
    }

    bool IsDisposed() const {
        const std::scoped_lock lock(_gate);
        return _disposed;
    }

    /// Not to be changed while it is walked through.
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    /// Disposes every item, and stays usable.
    void Clear() {
        for (const Subscription& item : TakeItems(false)) item.Dispose();
    }

    /// Disposes every item; later calls do nothing.
    void Dispose() {
        for (const Subscription& item : TakeItems(true)) item.Dispose();
    }

private:
    std::vector<Subscription> TakeItems(bool dispose) {
        const std::scoped_lock lock(_gate);
        if (dispose) _disposed = true;
        return std::exchange(_items, {});
    }

    void ShrinkWhenMostlyUnused() {
        const std::size_t capacity = _items.capacity();
        if (capacity <= SHRINK_THRESHOLD || _items.size() >= capacity / 2) return;
        std::vector<Subscription> kept;
        kept.reserve(capacity / 2);
        std::ranges::move(_items, std::back_inserter(kept));
        _items = std::move(kept);
    }

    mutable std::mutex _gate;
    std::vector<Subscription> _items;
    bool _disposed = false;
};

}  // namespace tandor
