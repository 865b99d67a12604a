/*
 * Runs a small command-line program inside the test and checks its exit code, its output and
 * whether its work was reached. RunWith builds the arguments, captures both output streams around
 * the run and returns everything as an Ending. The tests then compare endings for good values,
 * refused values, failing work and the built-in flags.
 */
#include "engine/platform/CommandLine.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Application.h"

namespace engine {
namespace {

struct Ending {
    int code = 0;
    std::string out;
    std::string err;
    bool ran = false;
};

/// Runs a program with one option, `--count`, which may not be 0 and whose work fails when it is negative.
Ending RunWith(std::vector<std::string> words, std::vector<std::string>* shown = nullptr) {
    // Everything is built afresh for each call, so no parsed value carries over from one run to
    // the next.
    CommandLine command("tally", "Counts.");
    if (shown) command.ShowFailuresWith([=](const std::exception& error) { shown->push_back(error.what()); });
    int count = 0;
    // CLI11 reads an empty string from a check as a pass and any other text as the complaint.
    command.Options().add_option("--count", count, "How many")->check([](const std::string& value) {
        return value == "0" ? "nothing to count" : "";
    });
    command.AddVersion("Tally");
    // The program's name goes in as argv[0] before any pointers are taken, since inserting later
    // would move the strings that argv points into.
    words.insert(words.begin(), "tally");
    std::vector<char*> argv;
    argv.reserve(words.size());
    for (std::string& word : words) argv.push_back(word.data());

    Ending ending;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    ending.code = command.Run(static_cast<int>(argv.size()), argv.data(), [&] {
        ending.ran = true;
        // Thrown from inside the work, so it shows how Run turns an exception into code 1 and a
        // line on stderr.
        if (count < 0) throw std::runtime_error("Cannot count below zero");
        return count;
    });
    ending.out = testing::internal::GetCapturedStdout();
    ending.err = testing::internal::GetCapturedStderr();
    return ending;
}

// The codes tell the endings apart: the work's own return value, 0 for version and help, 1 when
// the work throws, and 2 when the command line is refused before the work starts.
TEST(CommandLineTest, EndsWithOneLineThatNamesTheProgramAndACodeForWhatWentWrong) {
    struct Case {
        std::vector<std::string> words;
        int code;
        bool ran;
        std::string err;
    };
    const Case cases[] = {
        {{"--count", "3"}, 3, true, ""},
        {{"--count", "0"}, 2, false, "tally: --count: nothing to count (see --help)\n"},
        {{"--count", "-1"}, 1, true, "tally: Cannot count below zero\n"},
        {{"--version"}, 0, false, ""},
        {{"--help"}, 0, false, ""},
    };
    for (const Case& each : cases) {
        const Ending ending = RunWith(each.words);
        SCOPED_TRACE(fmt::format("{}", fmt::join(each.words, " ")));
        EXPECT_EQ(ending.code, each.code);
        EXPECT_EQ(ending.ran, each.ran);
        EXPECT_EQ(ending.err, each.err);
    }
    // The library's own complaints are worded by it, but framed alike.
    for (const auto& words : {std::vector<std::string>{"--fly"}, {"--count", "many"}, {"--count"}}) {
        const Ending ending = RunWith(words);
        EXPECT_EQ(ending.code, 2);
        EXPECT_TRUE(ending.err.starts_with("tally: ") && ending.err.ends_with(" (see --help)\n")) << ending.err;
        // Counting newlines catches a library message that would spread over several lines.
        EXPECT_EQ(std::ranges::count(ending.err, '\n'), 1) << ending.err;
    }
    EXPECT_EQ(RunWith({"--version"}).out, "Tally " + std::string(Application::Version()) + "\n");
    EXPECT_NE(RunWith({"--help"}).out.find("--count"), std::string::npos);
}

TEST(CommandLineTest, ShowsWhatStoppedTheWorkButNotABadCommandLine) {
    std::vector<std::string> shown;
    RunWith({"--count", "-1"}, &shown);
    RunWith({"--count", "0"}, &shown);
    RunWith({"--count", "2"}, &shown);
    // Only the run with -1 gets as far as failing work. The refused 0 is reported on stderr alone,
    // and 2 succeeds.
    EXPECT_EQ(shown, std::vector<std::string>{"Cannot count below zero"});
}

}  // namespace
}  // namespace engine
