/*
 * Filters the fetched entries by switch, version and time, sorts the remaining ones by precedence
 * and parses the best readable one for each key. InitializeAsync drives this, and until it has
 * finished Get returns defaults. Time and version are checked only then, so an entry that expires
 * later in the run stays in force.
 */
#include "client/app/remote_config/remote_config_service.h"

#include <algorithm>

#include "client/app/settings/application_settings.h"
#include "client/app/utilities/engine_logger.h"
#include "platform/base/log.h"
#include "platform/base/time.h"

namespace tandor {
namespace {

// Folds the two spellings of "no bound" into one. A result that is not empty also means that the
// original optional has a value, which WhyInvalid relies on when it dereferences the entry's own
// field.
std::optional<DateTime> Bound(const std::optional<DateTime>& moment) {
    return moment == DateTime::FromCalendar({.year = 1}) ? std::nullopt : moment;
}

std::optional<std::string> WhyNotForVersion(const ConfigEntry& entry, const Version& current) {
    const std::optional<Version> min = Version::Parse(entry.MinVersion);
    const std::optional<Version> max = Version::Parse(entry.MaxVersion);
    // A bound that has text but does not parse rejects the entry, instead of passing for an absent
    // bound.
    if ((!min && !entry.MinVersion.empty()) || (!max && !entry.MaxVersion.empty())) {
        return "has a 'MinVersion' or 'MaxVersion' that is not a version.";
    }
    if (min && *min > current) return Format("has 'MinVersion' {0} greater than current version {1}.", min, current);
    if (max && *max <= current) {
        return Format("has 'MaxVersion' {0} less than or equal to current version {1}.", max, current);
    }
    return std::nullopt;
}

// Returns the first reason found, worded to follow "Config <key>" in the log, or none when the
// entry applies. The lower bound is inclusive and the upper one exclusive: an entry whose To
// equals now is already over.
std::optional<std::string> WhyInvalid(const ConfigEntry& entry) {
    if (!entry.Enabled) return "is not enabled.";
    if (auto reason = WhyNotForVersion(entry, RemoteConfigService::CurrentVersion())) return reason;

    const DateTime now = Time::Utc();
    if (Bound(entry.From) && *entry.From > now) return Format("has 'From' timestamp {0} in the future.", entry.From);
    if (Bound(entry.To) && *entry.To <= now) return Format("has 'To' timestamp {0} in the past.", entry.To);
    return std::nullopt;
}

// Pairs compare by version first and by From only on a tie. An entry without From ranks below one
// that has it, since an empty optional is less than any value.
auto Precedence(const ConfigEntry& entry) {
    return std::pair(Version::Parse(entry.MinVersion).value_or(Version()), Bound(entry.From));
}

}  // namespace

RemoteConfigService::RemoteConfigService(std::unique_ptr<const RemoteConfigSource> source)
    : _source(std::move(source)) {}

const Version& RemoteConfigService::CurrentVersion() {
    return ApplicationSettings::Get().version;
}

Task<> RemoteConfigService::InitializeAsync() {
    const std::optional<std::vector<ConfigEntry>> entries = co_await _source->GetAllConfigs();
    if (!entries) co_return;
    // The entries arrive best first, and Keep ignores a key that it already holds, so this order
    // decides which entry wins.
    for (const ConfigEntry& entry : GetAllValidConfigs(*entries)) Keep(entry);
}

void RemoteConfigService::Keep(const ConfigEntry& entry) {
    if (!RemoteConfigTypeMapper::CanParse(entry.Key) || _configs.contains(entry.Key)) return;
    try {
        _configs.emplace(entry.Key, RemoteConfigTypeMapper::Parse(entry.Key, entry.Data));
    } catch (const JsonError& error) {
        // The key stays free after a failed parse, so the next best entry for it still gets its
        // turn.
        Log::Error("Config {0} cannot be read: {1}", entry.Key, error.what());
    }
}

std::vector<ConfigEntry> RemoteConfigService::GetAllValidConfigs(std::vector<ConfigEntry> entries) {
    std::vector<ConfigEntry> valid;
    for (ConfigEntry& entry : entries) {
        if (!IsValidConfig(entry)) continue;
        // The list is kept in descending order, and a new entry goes behind its equals to preserve
        // the served order. With ranks 3, 2, 1 in the list, another 2 lands between the 2 and the
        // 1.
        const auto behindItsEquals = std::ranges::upper_bound(valid, Precedence(entry), std::greater(), Precedence);
        valid.insert(behindItsEquals, std::move(entry));
    }
    return valid;
}

bool RemoteConfigService::IsValidConfig(const ConfigEntry& entry) {
    const std::optional<std::string> reason = WhyInvalid(entry);
    if (reason) Logs::GetLogger<RemoteConfigService>().Log("Config {0} {1}", entry.Key, reason);
    return !reason;
}

}  // namespace tandor
