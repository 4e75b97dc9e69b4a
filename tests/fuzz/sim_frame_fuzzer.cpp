#include <cstdlib>

#include "tests/support/toy_race.h"

namespace tandor::sim::test {
namespace {

Bytes BusySnapshot() {
    SimFrame frame(ToySetup<ToyRules>());
    RunToy(frame, 10);
    SimBitStream stream;
    frame.Write(stream);
    return stream.Written();
}

}  // namespace

/// Random bytes would never get past a frame's first tables, so the input is a list of edits to a real snapshot.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Bytes original = BusySnapshot();
    static SimFrame frame(ToySetup<ToyRules>());

    Bytes snapshot = original;
    for (std::size_t i = 0; i + 2 < size; i += 3)
        snapshot[(data[i] << 8 | data[i + 1]) % snapshot.size()] = data[i + 2];
    try {
        SimBitStream stream(snapshot);
        frame.Read(stream);
    } catch (const SimError&) {
        return 0;
    }
    if (frame.Dump().empty() || frame.ReachableCollections() > frame.LiveCollections()) std::abort();
    return 0;
}

}  // namespace tandor::sim::test
