/*
 * Converts byte strings between their JSON forms and WireBytes: reading takes either form, while
 * writing gives the array of numbers.
 */
#include "client/backend/payment/payment_requests.h"

#include "platform/base/crypto.h"

namespace tandor {

void JsonCodec<WireBytes>::Read(const JsonInput& input, WireBytes& value) {
    if (input.Value().IsText()) {
        const std::optional<std::string> bytes = FromBase64(input.Text());
        // Expected must not return here, because the next line dereferences bytes.
        if (!bytes) input.Expected("Base64");
        value.bytes = *bytes;
    } else {
        std::vector<std::uint8_t> numbers;
        JsonCodec<std::vector<std::uint8_t>>::Read(input, numbers);
        value.bytes.assign(numbers.begin(), numbers.end());
    }
}

Json JsonCodec<WireBytes>::Write(const WireBytes& value, JsonUnset) {
    // Going through uint8_t keeps high bytes positive where char is signed: the bytes 01 FF become
    // [1,255], not [1,-1].
    return ToJson(std::vector<std::uint8_t>(value.bytes.begin(), value.bytes.end()));
}

}  // namespace tandor
