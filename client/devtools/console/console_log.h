#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/log.h"

namespace tandor {

/// The console's three level filters.
enum class ConsoleLevel { Log, Warning, Error };

/// One line of the console's list.
struct ConsoleEntry {
    ConsoleLevel level = ConsoleLevel::Log;
    /// Empty when the message had no channel tag.
    std::string channel;
    /// The names in the tag.
    std::vector<std::string> channels;
    std::string message;
    std::string timeText;
    /// How many identical entries this one stands for while they are collapsed.
    int count = 1;
};

/// What the console's list shows: the levels, identical entries collapsed or not, one channel or all, and a text.
struct ConsoleFilter {
    bool showLog = true, showWarning = true, showError = true;
    bool collapse = false;
    /// Empty for every channel; else one of the entry's channels.
    std::string channel;
    std::string search;
    /// A regular expression, or else plain text.
    bool regex = true;
    bool ignoreCase = true;
};

/// The entries of the console, and the filtering of them. It knows nothing of the game.
class ConsoleLog {
public:
    static constexpr std::size_t MAX_ENTRIES = 2000;

    /// `channelPattern` finds a channel tag at the start of a message; its first group is the channel's name, or
    /// several names between `separator`s, a character in UTF-8.
    explicit ConsoleLog(const std::string& channelPattern, std::string timeFormat, std::string separator = ",");

    /// Splits off the channel tag, and stamps the local time. The oldest entries go beyond `MAX_ENTRIES`.
    void Add(ConsoleLevel level, const std::string& message);
    void Clear();

    const std::vector<ConsoleEntry>& Entries() const { return _entries; }
    /// Every channel seen, in the order of first sight.
    const std::vector<std::string>& Channels() const { return _channels; }
    int Count(ConsoleLevel level) const;

    /// What the filter lets through. A malformed search pattern filters nothing, and `error` says what is wrong.
    std::vector<ConsoleEntry> Filtered(const ConsoleFilter& filter, std::string* error = nullptr) const;

    /// Hears each new entry.
    Event<const ConsoleEntry&> Added;

    /// Keeps the log's lines from now on, from any thread, for `TakeCaptured` to make entries of. Debug lines are left
    /// out.
    void StartCapture();
    bool IsCapturing() const { return _capture != nullptr; }
    /// On the main thread, once a frame: the lines kept since the last call become entries.
    void TakeCaptured();

private:
    std::regex _channel;
    std::string _timeFormat;
    std::string _separator;
    std::vector<ConsoleEntry> _entries;
    std::vector<std::string> _channels;
    std::unique_ptr<LogListener> _capture;
    /// The listener is called with the log locked, so it only keeps the line.
    std::mutex _pendingMutex;
    std::vector<std::pair<ConsoleLevel, std::string>> _pending;
};

/// Formats the local time by a pattern of the kind "[hh:mm:ss.ff]": yyyy, MMMM (the month's name), MM, dd, HH (0 to
/// 23), hh (1 to 12), mm, ss, ff (hundredths) and fff; anything else stands as it is.
std::string FormatLocalTime(std::string_view pattern);
std::string FormatTime(std::string_view pattern, int month, int day, int hour, int minute, int second, int millisecond,
                       int year = 2000);

}  // namespace tandor
