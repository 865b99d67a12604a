/*
 * Reads the command line and runs the one command it names. Parsing a subcommand merely stores a
 * closure in `work`; the closure runs after the whole line has been read, inside the handler that
 * turns an exception into a FAILED line and exit code 1. Scenarios, stages and benchmarks are
 * looked up by name in their registries, and the commands that play are handed a new bot by
 * `WithBot`.
 */
#include <map>

#include <CLI/CLI.hpp>

#include "engine/platform/CommandLine.h"
#include "playtest/commands/Commands.h"

namespace playtest {
namespace {

// The reference points into the registry itself, so nothing is copied. An unknown name becomes a
// `Failure`, which `Main` reports like a failed play.
template <class Entry>
const Entry& Named(const std::string& name) {
    const auto found = Registered<Entry>().find(name);
    if (found == Registered<Entry>().end())
        throw Failure(fmt::format("\"{}\" is not in `bellhop-playtest list`", name));
    return found->second;
}

// Stages are listed twice because both `monkey` and `bench` accept a scene's name, while a
// benchmark's name suits `bench` alone.
void List() {
    for (const auto& [name, scenario] : Registered<Scenario>()) fmt::print("run {:<25} {}\n", name, scenario.summary);
    for (const auto& [name, stage] : Registered<Stage>()) fmt::print("monkey {}\n", name);
    for (const auto& [name, stage] : Registered<Stage>()) fmt::print("bench {}\n", name);
    for (const auto& [name, benchmark] : Registered<Benchmark>()) fmt::print("bench {}\n", name);
}

/// Lets `play` loose with a new bot. A failure is pictured, so that one can see what the bot saw.
void WithBot(const Options& options, const std::function<void(Bot&)>& play) {
    // Built outside the try block: the handlers need a bot to take the picture with, so a failure
    // while making it goes straight to the caller.
    Bot bot(options);
    try {
        play(bot);
    } catch (const Failure&) {
        bot.Milestone("failed");
        throw;
    } catch (const std::exception& error) {
        bot.Milestone("failed");
        bot.Fail(error.what());
    }
}

int Main(int argc, char** argv) {
    engine::CommandLine program("bellhop-playtest", "Plays Bellhop with no window, as fast as it can.");
    CLI::App& app = program.Options();
    app.require_subcommand(1);
    // The chosen command, run once the whole command line has been read so that its failure reads as a failed play.
    std::function<void()> work;
    // The options and closures below hold references to these locals, so they must live until
    // `program.Run` returns. The subcommands can share them because exactly one is accepted per
    // run.
    Options options;
    std::string name;
    double minutes = 0;
    int kills = 0;
    PlantedLeak leak = PlantedLeak::None;

    const auto playing = [&](const char* command, const char* help, const char* subject,
                             std::function<void(Bot&)> play) {
        CLI::App* parser = app.add_subcommand(command, help);
        parser->add_option(subject, name)->required();
        parser->add_option("--seed", options.seed, "Seed of the game's and the bot's random numbers");
        parser->add_option("--data-dir", options.dataDir, "Keep the saves here instead of in a temporary folder");
        parser->add_option("--shots", options.shotsDir, "Write a PNG at each milestone into this folder");
        parser->add_option("--width", options.screenSize.x, "Screen width in pixels")->check(CLI::Range(100, 4096));
        parser->add_option("--height", options.screenSize.y, "Screen height in pixels")->check(CLI::Range(100, 4096));
        parser->add_flag("--verbose", options.verbose, "Print the game's log");
        // `play` is captured by value, as this parameter is gone by the time the command line is
        // parsed; `work` and `options` belong to `Main` and are still there.
        parser->callback([&work, &options, play] { work = [&options, play] { WithBot(options, play); }; });
        return parser;
    };

    app.add_subcommand("list", "List what can be played and measured")->callback([&] { work = List; });
    playing("run", "Play a scenario", "NAME", [&](Bot& bot) {
        Named<Scenario>(name).play(bot);
        bot.Quit();
        bot.Say(name + " passed");
    });
    CLI::App* monkey = playing("monkey", "Drag and tap at random on a well-advanced save", "SCENE",
                               [&](Bot& bot) { Monkey(bot, name, Named<Stage>(name), minutes, kills, leak); });
    monkey->add_option("--minutes", minutes, "Game time to play")->required()->check(CLI::PositiveNumber);
    monkey->add_option("--kills", kills, "Times to end the program without warning and start it again")
        ->check(CLI::NonNegativeNumber);
    // For the test that shows the leak check failing; no group, so that the help keeps it out of sight.
    const std::map<std::string, PlantedLeak> leaks{{"objects", PlantedLeak::Objects}, {"memory", PlantedLeak::Memory}};
    monkey->add_option("--plant-leak", leak)->transform(CLI::CheckedTransformer(leaks))->group("");
    int size = 0;
    CLI::App* bench =
        playing("bench", "Measure a scene at its fullest and print one line of JSON", "SCENE", [&](Bot& bot) {
            // Benchmarks win over stages of the same name. A name that is neither is looked up as
            // a stage, and fails there with the hint to use `list`.
            const bool isScene = !Registered<Benchmark>().contains(name);
            fmt::print("{}\n",
                       isScene ? Bench(bot, name, Named<Stage>(name)) : Named<Benchmark>(name).measure(bot, size));
        });
    bench->add_option("--size", size, "How large to make what is measured, where it can be chosen")
        ->check(CLI::PositiveNumber);
    // Needs no bot, so it skips `playing` and its options, but stores its file path in the same
    // `name`.
    app.add_subcommand("dump", "Print a save file's content as JSON")
        ->callback([&] { work = [&] { fmt::print("{}\n", Dump(name)); }; })
        ->add_option("FILE", name)
        ->required();

    return program.Run(argc, argv, [&] {
        // Not the program's name: a failed play is the result that it was asked for, and reads as one.
        try {
            work();
            return 0;
        } catch (const std::exception& error) {
            fmt::print(stderr, "FAILED {}\n", error.what());
            return 1;
        }
    });
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) { return playtest::Main(argc, argv); }
