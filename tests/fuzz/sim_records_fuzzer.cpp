#include <cstdlib>

#include "platform/base/log.h"
#include "tests/support/toy_race.h"

namespace tandor::sim::test {
namespace {

/// Whatever is accepted must write out as something that reads back and writes out the same again.
template <class T>
void ReadRecord(ByteSpan bytes) {
    Bytes written;
    try {
        written = T::FromByteArray(bytes).ToByteArray();
    } catch (const CorruptData&) {
        return;
    }
    if (T::FromByteArray(written).ToByteArray() != written) std::abort();
}

/// Feeds a race with hostile ticks, which carry input, commands and player records.
void PlayTicks(ByteSpan bytes) {
    static const SimFrame start(ToySetup<ToyRules>());
    static const auto frame = start.Clone();
    frame->CopyFrom(start);

    SimBitStream stream(bytes);
    try {
        for (TickInput previous, tick;; previous = tick) {
            SerializeTick(stream, tick, previous);
            frame->Step(tick);
        }
    } catch (const CorruptData&) {
        // Every input ends this way.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::SetEnabled(false);
    const ByteSpan bytes(data, size);
    ReadRecord<RuntimeConfig>(bytes);
    ReadRecord<RuntimePlayer>(bytes);
    DecodeCommand(bytes);
    PlayTicks(bytes);
    return 0;
}

}  // namespace tandor::sim::test
