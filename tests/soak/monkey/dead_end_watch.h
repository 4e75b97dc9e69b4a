#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/text.h"

namespace tandor::test {

/// Watches for a screen that nothing leads out of: one whose texts stay exactly as they are, either with nothing on it
/// to tap for `stillSeconds`, or for `unmovedSeconds` whatever is tapped or pressed. A loading screen changes its
/// texts, and a race its numbers, so neither counts. A popup that opens over the screen and closes again, as an alert
/// does that a failed request brings, leaves the screen where it was.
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
        if (texts != _shown) {
            const bool popup = !_screen.empty() && (_shown == _screen || texts == _screen) && Covers(texts, _screen);
            _shown = texts;
            if (!popup) {
                _screen = texts;
                Reset(seconds);
                return std::nullopt;
            }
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

    /// After a new start of the client, the screen has a new chance.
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
    /// Whether the texts hold all of the screen's, in their order, as they do with a popup in front.
    static bool Covers(const std::vector<std::string>& texts, const std::vector<std::string>& screen) {
        auto text = texts.begin();
        for (const std::string& wanted : screen) {
            text = std::find(text, texts.end(), wanted);
            if (text == texts.end()) return false;
            ++text;
        }
        return true;
    }

    Limits _limits;
    /// The texts of the screen, without a popup that comes and goes over it, and the texts at the last look.
    std::vector<std::string> _screen;
    std::vector<std::string> _shown;
    double _still = 0;
    double _moved = 0;
};

}  // namespace tandor::test
