#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/text.h"

namespace tandor::test {

/// Watches for a screen that nothing leads out of: one whose texts stay exactly as they are, either with nothing on it
/// to tap for `stillSeconds`, or for `unmovedSeconds` whatever is tapped or pressed. A loading screen changes its
/// texts, and a race its numbers, so neither counts.
class DeadEndWatch {
public:
    struct Limits {
        double stillSeconds;
        double unmovedSeconds;
    };

    explicit DeadEndWatch(Limits limits) : _limits(limits) {}

    /// A look at the screen, `seconds` into the run. Says what is wrong when the screen is a dead end, and then starts
    /// afresh, so that one dead end is told once.
    std::optional<std::string> Look(double seconds, const std::vector<std::string>& texts, bool tappable) {
        if (texts != _texts) {
            _texts = texts;
            Reset(seconds);
            return std::nullopt;
        }
        if (tappable) _still = seconds;
        const double still = seconds - _still;
        const double unmoved = seconds - _moved;
        if (still < _limits.stillSeconds && unmoved < _limits.unmovedSeconds) return std::nullopt;
        Reset(seconds);
        return Format("{0} seconds on a screen that {1}: {2}", static_cast<int>(std::max(still, unmoved)),
                      still >= _limits.stillSeconds ? "offers nothing to tap and never changes"
                                                    : "never changes whatever is tapped or pressed",
                      Joined(texts));
    }

    /// After a fault, a restart or a new start, the screen has a new chance.
    void Reset(double seconds) {
        _still = seconds;
        _moved = seconds;
    }

    /// A screen's texts as a complaint names them.
    static std::string Joined(const std::vector<std::string>& texts) {
        std::string all;
        for (const std::string& text : texts) all += (all.empty() ? "" : " | ") + text;
        return all.empty() ? "(no text)" : all;
    }

private:
    Limits _limits;
    std::vector<std::string> _texts;
    double _still = 0;
    double _moved = 0;
};

}  // namespace tandor::test
