/*
 * Prints the generated levels as one JSON array, a row for each level, from a seed that the
 * command line can set.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "engine/platform/CommandLine.h"
#include "engine/storage/Json.h"
#include "puzzles/Curriculum.h"
#include "puzzles/Generator.h"

int main(int argc, char** argv) {
    engine::CommandLine command("bellhop-levels",
                                "Prints the drone puzzle's levels, for assets/data/drone/levels.json.");
    std::uint64_t seed = 1;
    command.Options().add_option("--seed", seed, "Another seed gives other levels");
    // Captures by reference, so the levels come from the seed as parsed and not from the default
    // 1.
    return command.Run(argc, argv, [&] {
        std::vector<std::string> rows;
        for (const auto& level : puzzles::GenerateLevels(puzzles::kLevelCount, seed))
            rows.push_back(engine::json::Write(level));
        fmt::print("[\n{}\n]\n", fmt::join(rows, ",\n"));
        return 0;
    });
}
