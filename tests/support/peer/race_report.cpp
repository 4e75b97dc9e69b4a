/*
 * Turns a race report into lines of text and back, so that one process can write it and another
 * read it. Both directions use the table in `Fields`, which ties each name to a member. Checksums
 * have lines of their own, and a last line `end` marks the report as whole.
 */
#include "tests/support/peer/race_report.h"

#include <sstream>
#include <variant>
#include <vector>

namespace tandor::test {
namespace {

using Field = std::variant<std::string RaceReport::*, int RaceReport::*, bool RaceReport::*>;

// A member that is missing here is neither written nor read. A name must be a single word, because
// the reader takes it up to the first space. The table is built once, on first use.
const std::vector<std::pair<std::string, Field>>& Fields() {
    static const std::vector<std::pair<std::string, Field>> fields = {
        {"playerId", &RaceReport::playerId},
        {"slot", &RaceReport::slot},
        {"ends", &RaceReport::ends},
        {"winnerId", &RaceReport::winnerId},
        {"victoryShown", &RaceReport::victoryShown},
        {"resultsShown", &RaceReport::resultsShown},
        {"podShown", &RaceReport::podShown},
        {"opponentId", &RaceReport::opponentId},
        {"opponentHandle", &RaceReport::opponentHandle},
        {"opponentMask", &RaceReport::opponentMask},
        {"opponentDeckIcon", &RaceReport::opponentDeckIcon},
        {"ownRacer", &RaceReport::ownRacer},
        {"opponentRacer", &RaceReport::opponentRacer},
        {"opponentRacerDrawn", &RaceReport::opponentRacerDrawn},
        {"betPool", &RaceReport::betPool},
        {"betPrize", &RaceReport::betPrize},
        {"betOdds", &RaceReport::betOdds},
        {"betWinnings", &RaceReport::betWinnings},
        {"warned", &RaceReport::warned},
        {"cardsPlayed", &RaceReport::cardsPlayed},
        {"laneChanges", &RaceReport::laneChanges},
        {"rollbacks", &RaceReport::rollbacks},
        {"countdownsAfterGo", &RaceReport::countdownsAfterGo},
        {"longestStallMs", &RaceReport::longestStallMs},
        {"longestRealStallMs", &RaceReport::longestRealStallMs},
        {"exceptions", &RaceReport::exceptions},
        {"cut", &RaceReport::cut},
        {"slotAfterCut", &RaceReport::slotAfterCut},
        {"handAfterCut", &RaceReport::handAfterCut},
        {"controlsAfterCut", &RaceReport::controlsAfterCut},
    };
    return fields;
}

}  // namespace

std::string RaceReport::ToText() const {
    std::ostringstream text;
    for (const auto& [name, field] : Fields()) {
        text << name << ' ';
        // The variant picks the member's type, and the stream writes it: a bool becomes 0 or 1.
        std::visit([&](auto member) { text << this->*member; }, field);
        text << '\n';
    }
    // One line for each tick, such as `checksum 120 98765`.
    for (const auto& [tick, checksum] : checksums) text << "checksum " << tick << ' ' << checksum << '\n';
    text << "end\n";
    return text.str();
}

std::optional<RaceReport> RaceReport::FromText(const std::string& text) {
    RaceReport report;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // The only way to a result. Text that stops before this line, as from a program that died
        // while writing, gives none.
        if (line == "end") return report;
        std::istringstream words(line);
        std::string name;
        words >> name;
        if (name == "checksum") {
            int tick = 0;
            std::uint64_t checksum = 0;
            // A checksum line without two readable numbers makes the whole report invalid.
            if (!(words >> tick >> checksum)) return std::nullopt;
            report.checksums[tick] = checksum;
            continue;
        }
        for (const auto& [known, field] : Fields()) {
            // A name that is not in the table matches nothing, and its line is skipped.
            if (known != name) continue;
            // Skips the space after the name, so that a text value starts at its first letter.
            words >> std::ws;
            std::visit(
                [&]<class T>(T RaceReport::* member) {
                    if constexpr (std::is_same_v<T, std::string>) {
                        // Takes the rest of the line, so a value may contain spaces:
                        // `opponentHandle Red Fox` gives "Red Fox". With nothing after the name,
                        // the member keeps its default.
                        std::getline(words, report.*member);
                    } else {
                        words >> report.*member;
                    }
                },
                field);
        }
    }
    return std::nullopt;
}

}  // namespace tandor::test
