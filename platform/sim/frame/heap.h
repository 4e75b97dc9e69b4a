#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace tandor::sim {

/// A frame's memory: one block that never moves and is addressed by offsets, so that a copy is one `memcpy`.
///
/// What is released stays untouched until `Recycle` at the end of the tick. A reference that a rule took earlier in
/// the tick therefore never points at something else.
class Heap {
public:
    /// No block has the offset 0.
    using Offset = std::uint32_t;

    explicit Heap(std::uint32_t capacityBytes);

    /// Aligned to 8 and not cleared. Throws `SimError`, changing nothing, when the heap is full.
    Offset Allocate(std::size_t bytes);
    void Release(Offset block);
    void Recycle();

    template <class T>
    T* At(Offset block) const {
        return reinterpret_cast<T*>(_memory.get() + block);
    }

    std::size_t UsedBytes() const { return _state.top; }
    void Clear() { _state = {}; }

    /// The other heap must have the same capacity.
    void CopyFrom(const Heap& other);

private:
    /// Lies just before each block.
    struct Header {
        Offset next;
        std::uint32_t sizeLog2;
    };

    struct State {
        Offset top = 0;
        Offset released = 0;
        std::array<Offset, 32> freeBySizeLog2{};
    };

    Header& HeaderOf(Offset block) const { return At<Header>(block)[-1]; }

    std::uint32_t _capacity;
    std::unique_ptr<std::byte[]> _memory;
    State _state;
};

}  // namespace tandor::sim
