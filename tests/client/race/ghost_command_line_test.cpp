/*
 * Checks how the ghost's command line becomes a map from flag names to values, and what the parser
 * prints on the way. Lines are split into words, program name included, and given to the parser
 * with or without a list of secret flags and a stream for its output. The map keeps the real
 * values; hiding concerns the printed text.
 */
#include "client/race/ghost/ghost_command_line.h"

#include <sstream>

#include <gmock/gmock.h>

#include "client/race/ghost/game_manager_ghost_ai.h"

namespace tandor::test {
namespace {

using testing::HasSubstr;
using testing::Not;

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream{line};
    // Splitting on white space means that an empty word never reaches the parser from here.
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

TEST(GhostCommandLine, AFlagTakesTheNextWordUnlessThatIsAFlagToo) {
    // One or two leading dashes are dropped from a name, and a flag with no value gets an empty
    // one. Words that follow no flag are ignored. The first use of a flag wins, so arena_02 is
    // lost. In "- -- value" both flags have an empty name: the first gets no value because a flag
    // follows it, and the second, which has one, comes too late.
    const struct {
        std::string line;
        CommandLineArguments arguments;
    } cases[] = {
        {"tandor-ghost -tandorId ghost-1 -arenaId arena_03 -ghostAPIKey k",
         {{"tandorId", "ghost-1"}, {"arenaId", "arena_03"}, {"ghostAPIKey", "k"}}},
        {"tandor-ghost -tandorId -arenaId arena_03 -ghostAPIKey",
         {{"tandorId", ""}, {"arenaId", "arena_03"}, {"ghostAPIKey", ""}}},
        {"tandor-ghost --environment /tmp/e.json stray words", {{"environment", "/tmp/e.json"}}},
        {"tandor-ghost -arenaId arena_01 -arenaId arena_02", {{"arenaId", "arena_01"}}},
        {"tandor-ghost - -- value", {{"", ""}}},
        {"tandor-ghost", {}},
    };
    for (const auto& [line, arguments] : cases) {
        std::ostringstream console;
        EXPECT_EQ(ParseCommandLine(Words(line), {}, console), arguments) << line;
        EXPECT_EQ(ParseCommandLine(Words(line)), arguments) << line;
    }
}

TEST(GhostCommandLine, TheLogShowsEveryFlagAndHidesTheValuesOfTheSecrets) {
    std::string line = "tandor-ghost -tandorId ghost-1 -arenaId -ghostAPIKey s3cret";
    // Every secret flag gets the same value, so a single search for that value over the whole log
    // covers them all.
    for (const std::string& secret : GameManagerGhostAI::Secrets) line += " -" + secret + " s3cret";

    std::ostringstream console;
    ParseCommandLine(Words(line), GameManagerGhostAI::Secrets, console);
    const std::string log = console.str();
    EXPECT_THAT(log, testing::StartsWith("\n###########################\n#    Parsing parameters     #\n"
                                         "###########################\n\n"));
    EXPECT_THAT(log, HasSubstr("Found flag \"tandorId\" with value \"ghost-1\".\n"));
    // An empty value that is not secret is printed as empty quotes, which keeps it apart from the
    // hidden ones.
    EXPECT_THAT(log, HasSubstr("Found flag \"arenaId\" with value \"\".\n"));
    EXPECT_THAT(log, HasSubstr("Found flag \"ghostAPIKey\" with value *HIDDEN*.\n"));
    EXPECT_THAT(log, Not(HasSubstr("s3cret")));
    // The count is fixed here so that adding or removing a secret has to be a deliberate change in
    // this test too.
    EXPECT_EQ(GameManagerGhostAI::Secrets.size(), 5u);
    for (const std::string& secret : GameManagerGhostAI::Secrets) {
        EXPECT_THAT(log, HasSubstr("Found flag \"" + secret + "\" with value *HIDDEN*.\n"));
    }
}

}  // namespace
}  // namespace tandor::test
