#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <thread>

#include "engine/storage/Json.h"
#include "puzzles/Curriculum.h"
#include "puzzles/Generator.h"

int main(int argc, char** argv) {
    CLI::App app("Prints the drone puzzle's levels, for assets/data/drone/levels.json.");
    std::uint64_t seed = 1;
    int jobs = 2;
    app.add_option("--seed", seed, "Another seed gives other levels");
    app.add_option("--jobs", jobs, "Levels to work on at once")->check(CLI::Range(1, 64));
    CLI11_PARSE(app, argc, argv);

    std::vector<std::string> rows(puzzles::kLevelCount);
    std::atomic<int> next = 1;
    std::vector<std::thread> workers;
    for (int job = 0; job < jobs; ++job) {
        workers.emplace_back([&] {
            for (int level = next++; level <= puzzles::kLevelCount; level = next++) {
                rows[level - 1] = engine::json::Write(puzzles::GenerateLevel(level, seed));
                fmt::print(stderr, "level {}\n", level);
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
    fmt::print("[\n{}\n]\n", fmt::join(rows, ",\n"));
}
