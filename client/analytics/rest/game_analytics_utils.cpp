/*
 * Turns the analytics secret into its scrambled text and back: the characters are reversed, then
 * written as Base64. Reversing valid UTF-8 twice restores it, so one helper serves both
 * directions.
 */
#include "client/analytics/rest/game_analytics_utils.h"

#include "client/analytics/rest/game_analytics_logger.h"
#include "platform/base/crypto.h"

namespace tandor {
namespace {

/// Keeps the bytes of each UTF-8 character in their order.
std::string ReverseCharacters(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a character, so the bytes 61 C3 A9 become C3 A9 61.
    const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    std::string reversed;
    while (!text.empty()) {
        std::size_t start = text.size() - 1;
        while (start > 0 && continuesCharacter(text[start])) --start;
        reversed += text.substr(start);
        text = text.substr(0, start);
    }
    return reversed;
}

}  // namespace

std::string GameAnalyticsUtils::Encrypt(std::string_view key) {
    return ToBase64(ReverseCharacters(key));
}

std::string GameAnalyticsUtils::Decrypt(std::string_view key) {
    const auto bytes = FromBase64(key);
    if (!bytes) GameAnalyticsLogger::LogError("GameAnalyticsSecretKey is not Base64.");
    return ReverseCharacters(bytes.value_or(""));
}

}  // namespace tandor
