#include <cstdlib>

#include "platform/relay/wire.h"

namespace tandor::relay::wire {

/// Whatever the decoder accepts must write out as bytes that read back and write out the same again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes written;
    try {
        written = Encode(Decode(ByteSpan(data, size)));
    } catch (const WireError&) {
        return 0;
    }
    if (Encode(Decode(written)) != written) std::abort();
    return 0;
}

}  // namespace tandor::relay::wire
