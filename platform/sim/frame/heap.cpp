/*
 * Hands out blocks of power-of-two sizes, from the free list of that size or else by moving `top`
 * forward; blocks are neither split nor merged.
 */
#include "platform/sim/frame/heap.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "platform/sim/values/sim_error.h"

namespace tandor::sim {

Heap::Heap(std::uint32_t capacityBytes)
    : _capacity(capacityBytes), _memory(std::make_unique_for_overwrite<std::byte[]>(capacityBytes)) {}

Heap::Offset Heap::Allocate(std::size_t bytes) {
    // A request for 20 bytes becomes 32, with sizeLog2 5, and a new block takes 40 with its
    // header.
    const std::size_t size = std::bit_ceil(std::max(bytes, sizeof(Header)));
    const auto sizeLog2 = static_cast<std::uint32_t>(std::countr_zero(size));
    // The capacity has 32 bits, so this test also keeps sizeLog2 within the 32 free lists.
    if (size <= _capacity) {
        Offset& firstFree = _state.freeBySizeLog2[sizeLog2];
        if (firstFree != 0) return std::exchange(firstFree, HeaderOf(firstFree).next);
    }
    if (sizeof(Header) + size > _capacity - _state.top) throw SimError("The frame's heap is full");

    const auto block = static_cast<Offset>(_state.top + sizeof(Header));
    _state.top = static_cast<Offset>(block + size);
    HeaderOf(block) = {.next = 0, .sizeLog2 = sizeLog2};
    return block;
}

void Heap::Release(Offset block) {
    if (block != 0) HeaderOf(block).next = std::exchange(_state.released, block);
}

void Heap::Recycle() {
    while (const Offset block = _state.released) {
        Header& header = HeaderOf(block);
        // Both lists use the same link, so it is read here before the next line overwrites it.
        _state.released = header.next;
        header.next = std::exchange(_state.freeBySizeLog2[header.sizeLog2], block);
    }
}

void Heap::CopyFrom(const Heap& other) {
    _state = other._state;
    std::memcpy(_memory.get(), other._memory.get(), _state.top);
}

}  // namespace tandor::sim
