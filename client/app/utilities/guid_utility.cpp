/*
 * Builds ids from the clock and secure random numbers, and keeps one of them in the preferences
 * under a fixed key.
 */
#include "client/app/utilities/guid_utility.h"

#include <cstring>

#include "platform/base/crypto.h"
#include "platform/base/text.h"
#include "platform/base/time.h"
#include "platform/engine/storage/preferences.h"

namespace tandor {
namespace {

constexpr const char* STORED_ID_KEY = "guid";
// The first number of an id counts seconds from this moment, 28800 in Unix time, so changing it
// shifts that number in new ids.
constexpr double EPOCH_UNIX_SECONDS = 8 * 3600;

std::uint64_t SecureNumberBelowOneBillion() {
    std::uint64_t bits = 0;
    std::memcpy(&bits, SecureRandomBytes(sizeof bits).data(), sizeof bits);
    // The largest remainder, 999999999, is 3B9AC9FF, so each random part has at most eight digits,
    // without zero padding.
    return bits % 1'000'000'000;
}

}  // namespace

std::string GUIDUtility::generateGUID() {
    std::string id = ToText(RoundToInt(Time::Utc().SecondsSince(DateTime::FromUnixSeconds(EPOCH_UNIX_SECONDS))), "X");
    for (int number = 0; number < 4; ++number) id += Format("-{0:X}", SecureNumberBelowOneBillion());
    return id;
}

std::string GUIDUtility::getUniqueID(bool generateNewID) {
    if (generateNewID || !Preferences::HasKey(STORED_ID_KEY)) {
        Preferences::SetString(STORED_ID_KEY, generateGUID());
        Preferences::Save();
    }
    return Preferences::GetString(STORED_ID_KEY);
}

}  // namespace tandor
