#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/base/run_local.h"

namespace tandor {

/// A list whose storage comes from a pool shared by every list of its kind, and goes back to it when the list ends,
/// so that the screen framework's short-lived lists allocate nothing once the pool has grown to what they need.
///
/// It is a `std::vector` in every other way.
template <class T>
class PooledList : public std::vector<T> {
    using List = std::vector<T>;

public:
    /// The pool keeps no more spare storage than this.
    static constexpr std::size_t MOST_KEPT = 64;

    PooledList() : List(Take()) {}
    PooledList(std::initializer_list<T> items) : PooledList() { this->assign(items); }

    template <std::input_iterator Iterator>
    PooledList(Iterator first, Iterator last) : PooledList() {
        this->assign(first, last);
    }

    PooledList(const PooledList& other) : PooledList() { this->assign(other.begin(), other.end()); }
    PooledList(PooledList&& other) noexcept : List(std::move(other)) {}

    PooledList& operator=(const PooledList& other) {
        if (this != &other) this->assign(other.begin(), other.end());
        return *this;
    }

    /// The storage given up goes to `other`, and from there back to the pool.
    PooledList& operator=(PooledList&& other) noexcept {
        this->swap(other);
        other.clear();
        return *this;
    }

    ~PooledList() { Give(std::move(static_cast<List&>(*this))); }

    /// How many spare lists are waiting to be taken.
    static std::size_t Spare() { return Pool()->size(); }

private:
    static RunLocal<std::vector<List>>& Pool() {
        static RunLocal<std::vector<List>> pool;
        return pool;
    }

    static List Take() {
        std::vector<List>& spare = *Pool();
        if (spare.empty()) return {};
        List taken = std::move(spare.back());
        spare.pop_back();
        return taken;
    }

    static void Give(List list) {
        std::vector<List>& spare = *Pool();
        if (list.capacity() == 0 || spare.size() >= MOST_KEPT) return;
        if (spare.capacity() == 0) spare.reserve(MOST_KEPT);
        list.clear();
        spare.push_back(std::move(list));
    }
};

}  // namespace tandor
