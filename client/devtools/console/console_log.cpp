/*
 * Turns messages into console entries and picks out the ones a filter lets through. Lines from the
 * program's log take two steps: the capture listener puts them in a pending list under a mutex,
 * from whichever thread logged them, and `TakeCaptured` later passes them to `Add`. `Add` cuts off
 * the channel tag, stamps the time and raises `Added`. The entries and the channel list have no
 * lock of their own, so everything but the listener belongs on one thread. `Filtered` works on
 * copies and leaves the stored entries as they are.
 */
#include "client/devtools/console/console_log.h"

#include <algorithm>
#include <array>

#include "platform/base/text.h"
#include "platform/base/time.h"

namespace tandor {
namespace {

constexpr std::array MONTHS{"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};

// Gives at least one name: "UI,,Net" split at "," becomes "UI", "" and "Net", and `Add` drops the
// empty one. An empty separator is found at every position, so the loop tests for it and the whole
// tag stays one name.
std::vector<std::string> SplitChannels(std::string_view tag, std::string_view separator) {
    std::vector<std::string> names;
    for (std::size_t at = tag.find(separator); !separator.empty() && at != std::string_view::npos;
         at = tag.find(separator)) {
        names.emplace_back(tag.substr(0, at));
        tag.remove_prefix(at + separator.size());
    }
    names.emplace_back(tag);
    return names;
}

// No value means that the line is not kept at all. Levels other than the three named here count as
// errors.
std::optional<ConsoleLevel> LevelOf(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return std::nullopt;
        case LogLevel::Info: return ConsoleLevel::Log;
        case LogLevel::Warning: return ConsoleLevel::Warning;
        default: return ConsoleLevel::Error;
    }
}

bool Shows(const ConsoleFilter& filter, ConsoleLevel level) {
    switch (level) {
        case ConsoleLevel::Log: return filter.showLog;
        case ConsoleLevel::Warning: return filter.showWarning;
        default: return filter.showError;
    }
}

// The time is left out, since it would keep repeats of a message apart. The channel is compared as
// the tag was written, so "A,B" and "A, B" are different lines.
bool SameLine(const ConsoleEntry& a, const ConsoleEntry& b) {
    return a.level == b.level && a.channel == b.channel && a.message == b.message;
}

}  // namespace

std::string FormatTime(std::string_view pattern, int month, int day, int hour, int minute, int second, int millisecond,
                       int year) {
    std::string text;
    const auto two = [&text](int value) { text += Format("{0:D2}", value); };
    for (std::size_t i = 0; i < pattern.size();) {
        const std::string_view rest = pattern.substr(i);
        // Moves `i` on only when the token matches, so a failed try leaves the position for the
        // next one.
        const auto take = [&](std::string_view token) {
            if (!rest.starts_with(token)) return false;
            i += token.size();
            return true;
        };
        // Longer tokens must be tried before their own beginnings: with "MM" first, "MMMM" would
        // print the month's number twice. At 13:05:09 and 78 milliseconds, "[hh:mm:ss.ff]" gives
        // "[01:05:09.07]", as hundredths are cut and not rounded.
        if (take("yyyy"))
            text += Format("{0:D4}", year);
        else if (take("MMMM"))
            text += MONTHS.at(std::clamp(month, 1, 12) - 1);
        else if (take("MM"))
            two(month);
        else if (take("dd"))
            two(day);
        else if (take("HH"))
            two(hour);
        else if (take("hh"))
            two(hour % 12 == 0 ? 12 : hour % 12);
        else if (take("mm"))
            two(minute);
        else if (take("ss"))
            two(second);
        else if (take("fff"))
            text += Format("{0:D3}", millisecond);
        else if (take("ff"))
            two(millisecond / 10);
        else
            text += pattern[i++];
    }
    return text;
}

std::string FormatLocalTime(std::string_view pattern) {
    // The clock is read once, so all the fields belong to the same moment.
    const CalendarTime now = Time::Local().Calendar();
    return FormatTime(pattern, now.month, now.day, now.hour, now.minute, now.second, now.millisecond, now.year);
}

ConsoleLog::ConsoleLog(const std::string& channelPattern, std::string timeFormat, std::string separator)
    : _channel(channelPattern), _timeFormat(std::move(timeFormat)), _separator(std::move(separator)) {}

void ConsoleLog::Add(ConsoleLevel level, const std::string& message) {
    ConsoleEntry entry{.level = level, .message = message, .timeText = FormatLocalTime(_timeFormat)};
    std::smatch match;
    // `match_continuous` accepts a tag only at the very start of the message. A pattern without a
    // group has no channel to give, and the message then stays whole.
    if (std::regex_search(message, match, _channel, std::regex_constants::match_continuous) && match.size() > 1) {
        entry.channel = match[1].str();
        // The match points into the parameter, not into the entry's copy, so overwriting the copy
        // does not disturb it.
        entry.message = match.suffix().str();
        for (const std::string& name : SplitChannels(entry.channel, _separator)) {
            const std::string trimmed(Trim(name));
            if (trimmed.empty()) continue;
            entry.channels.push_back(trimmed);
            if (std::ranges::find(_channels, trimmed) == _channels.end()) _channels.push_back(trimmed);
        }
    }
    // Room is made before the new entry goes in, so the list never exceeds the limit. Channels
    // stay listed even when their last entry is gone.
    if (_entries.size() >= MAX_ENTRIES) _entries.erase(_entries.begin());
    _entries.push_back(std::move(entry));
    Added.Raise(_entries.back());
}

void ConsoleLog::Clear() {
    // The channels stay, so indices into `Channels()` keep their meaning. Captured lines still
    // pending stay too, and appear at the next `TakeCaptured`.
    _entries.clear();
}

int ConsoleLog::Count(ConsoleLevel level) const {
    return static_cast<int>(std::ranges::count(_entries, level, &ConsoleEntry::level));
}

std::vector<ConsoleEntry> ConsoleLog::Filtered(const ConsoleFilter& filter, std::string* error) const {
    std::optional<std::regex> pattern;
    if (filter.regex && !filter.search.empty()) {
        try {
            auto flags = std::regex::ECMAScript;
            if (filter.ignoreCase) flags |= std::regex::icase;
            pattern.emplace(filter.search, flags);
        } catch (const std::regex_error& fault) {
            // `pattern` stays empty here, which `matches` takes as a match for every entry.
            // `error` is written only in this case, so the caller has to clear an old text itself.
            if (error) *error = Format("The search is no valid pattern, so it filters nothing: {0}", fault.what());
        }
    }
    const std::string plain = filter.ignoreCase ? ToLower(filter.search) : filter.search;
    const auto matches = [&](const ConsoleEntry& entry) {
        if (filter.search.empty()) return true;
        if (filter.regex) return !pattern || std::regex_search(entry.message, *pattern);
        return (filter.ignoreCase ? ToLower(entry.message) : entry.message).find(plain) != std::string::npos;
    };

    std::vector<ConsoleEntry> shown;
    for (const ConsoleEntry& entry : _entries) {
        if (!Shows(filter, entry.level) || !matches(entry)) continue;
        if (!filter.channel.empty() && std::ranges::find(entry.channels, filter.channel) == entry.channels.end())
            continue;
        if (filter.collapse) {
            // The first of the identical entries stays in place with its own time: A, B, A gives A
            // with count 2, then B. The count rises on the copy in `shown`, so each call starts
            // again from the stored 1.
            const auto same = std::ranges::find_if(shown, [&](const ConsoleEntry& e) { return SameLine(e, entry); });
            if (same != shown.end()) {
                ++same->count;
                continue;
            }
        }
        shown.push_back(entry);
    }
    return shown;
}

void ConsoleLog::StartCapture() {
    _capture = std::make_unique<LogListener>([this](LogLevel level, const std::string& line) {
        const auto shown = LevelOf(level);
        if (!shown) return;
        const std::scoped_lock lock(_pendingMutex);
        // When nobody takes the lines, the oldest ones give way.
        if (_pending.size() >= MAX_ENTRIES) _pending.erase(_pending.begin());
        _pending.emplace_back(*shown, line);
    });
}

void ConsoleLog::TakeCaptured() {
    std::vector<std::pair<ConsoleLevel, std::string>> lines;
    {
        // The lock covers only the swap. `Add` raises `Added`, and a handler that logs would come
        // back to the listener and wait for this same mutex. Lines that arrive meanwhile wait for
        // the next call, and every line is stamped with the time it is taken.
        const std::scoped_lock lock(_pendingMutex);
        lines.swap(_pending);
    }
    for (const auto& [level, line] : lines) Add(level, line);
}

}  // namespace tandor
