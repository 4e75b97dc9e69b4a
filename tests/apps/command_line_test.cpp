/*
 * Checks how `CommandLine` fills variables, prints help and reports mistakes. Each test passes its
 * words to `Parse`, which declares the same four options every time and returns their values
 * together with the status and the captured output. An empty status means that the program should
 * carry on, and a number is the status to exit with.
 */
#include "apps/command_line/command_line.h"

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

namespace tandor::test {
namespace {

using testing::HasSubstr;

/// The sandbox's own options, parsed from these words, with what the parser printed.
struct Parsed {
    std::optional<int> status;
    std::string output;
    std::string errors;
    // The values set here double as the defaults that the help has to show, so a change to one
    // needs the same change in the help test.
    int port = 47800;
    std::string state = "/var/state";
    std::optional<int> liveEvent;
    bool verbose = false;
};

Parsed Parse(std::vector<std::string> words) {
    Parsed parsed;
    CommandLine line{"Stands in."};
    line.Option("--port", parsed.port, "0 takes a free one").Range(0, 65535).ShowDefault();
    line.Option("--state", parsed.state, "The folder").ShowDefault();
    line.Option("--live-event", parsed.liveEvent, "Seconds");
    line.Flag("--verbose", parsed.verbose, "Every request");

    // Argument zero is the program's name. It goes in before the pointers are collected, because
    // an insertion can move the strings that they point to.
    words.insert(words.begin(), "program");
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    parsed.status = line.Parse(static_cast<int>(argv.size()), argv.data());
    // Both captures are closed before any expectation runs, so a failure message from a test is
    // not swallowed.
    parsed.errors = testing::internal::GetCapturedStderr();
    parsed.output = testing::internal::GetCapturedStdout();
    return parsed;
}

TEST(CommandLine, FillsTheValuesOfTheOptionsGiven) {
    const Parsed parsed = Parse({"--port", "0", "--state", "/tmp/s", "--live-event", "30", "--verbose"});
    EXPECT_EQ(parsed.status, std::nullopt);
    EXPECT_EQ(parsed.port, 0);
    EXPECT_EQ(parsed.state, "/tmp/s");
    EXPECT_EQ(parsed.liveEvent, 30);
    EXPECT_TRUE(parsed.verbose);

    // With no words at all, the variables keep the values they had before parsing.
    const Parsed none = Parse({});
    EXPECT_EQ(none.status, std::nullopt);
    EXPECT_EQ(none.port, 47800);
    EXPECT_EQ(none.liveEvent, std::nullopt);
    EXPECT_FALSE(none.verbose);
}

TEST(CommandLine, HelpShowsTheBoundsAndDefaultsAndEndsTheProgramWell) {
    const Parsed parsed = Parse({"--help"});
    EXPECT_EQ(parsed.status, 0);
    EXPECT_THAT(parsed.output, HasSubstr("--port INT:INT in [0 - 65535]=47800"));
    EXPECT_THAT(parsed.output, HasSubstr("--state TEXT=/var/state"));
    // The space after INT matters: this option does not ask to show a default, so no equals sign
    // may follow.
    EXPECT_THAT(parsed.output, HasSubstr("--live-event INT "));
}

TEST(CommandLine, RefusesWhatItCannotTakeAndSaysWhy) {
    struct Case {
        std::vector<std::string> words;
        const char* error;
    };
    // The two ports lie one step outside either end of the range. The other cases are a word that
    // is no number, an option without its value, and an unknown option.
    for (const Case& test : std::vector<Case>{
             {{"--port", "65536"}, "--port: Value 65536 not in range 0 to 65535"},
             {{"--port", "-1"}, "--port: Value -1 not in range 0 to 65535"},
             {{"--live-event", "soon"}, "Could not convert: --live-event = soon"},
             {{"--live-event"}, "--live-event: 1 required INT missing"},
             {{"--colour"}, "The following argument was not expected: --colour"},
         }) {
        const Parsed parsed = Parse(test.words);
        // An empty status counts as 0 here, so a parser that accepted the words would fail the
        // test too.
        EXPECT_NE(parsed.status.value_or(0), 0) << test.error;
        EXPECT_THAT(parsed.errors, HasSubstr(test.error));
        EXPECT_THAT(parsed.errors, HasSubstr("Run with --help for more information."));
    }
}

}  // namespace
}  // namespace tandor::test
