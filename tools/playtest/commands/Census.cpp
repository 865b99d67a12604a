#include "playtest/commands/Census.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <utility>

#include "engine/scene/World.h"

namespace playtest {
namespace {

constexpr double kSecondsBetweenCounts = 5;
/// Time enough for the busiest scene to fill with guests, with time to spare.
constexpr double kFillingSeconds = 3 * 60;
/// A stay judged on its own: it fills, and then runs on for twice as long.
constexpr double kLongStaySeconds = 3 * kFillingSeconds;
/// Fewer counts of the memory than this don't tell a leak from the first allocations.
constexpr size_t kFewestCounts = 15;

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's quarantine grows for a while and says nothing of leaks.
constexpr bool kWatchesMemory = false;
#else
constexpr bool kWatchesMemory = true;
#endif

/// Resident memory now, which getrusage can't tell.
long ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}

int CountBranch(const engine::Object& object) {
    int count = 1;
    for (const engine::Object* child : object.Children()) count += CountBranch(*child);
    return count;
}

int KeptObjects() {
    int count = 0;
    for (const engine::Object* top : engine::World::Get().Root().Children()) {
        if (top->IsKeptAcrossScenes()) count += CountBranch(*top);
    }
    return count;
}

/// A count that should stay as it was, and has grown past what chance and the odd service made late can explain.
bool Outgrows(int later, int first) { return later > first * 1.05 + 50; }

template <class T>
std::string Summary(const std::vector<T>& counts) {
    if (counts.empty()) return "not counted";
    return fmt::format("{} at first, at most {}, {} at last", counts.front(), *std::ranges::max_element(counts),
                       counts.back());
}

template <class Iterator>
auto Largest(Iterator from, Iterator to) {
    return from == to ? typename std::iterator_traits<Iterator>::value_type{} : *std::max_element(from, to);
}

}  // namespace

void Census::Look(double seconds) {
    if (engine::Scenes::ActiveName() != scene) {
        isHere = false;
        return;
    }
    if (!std::exchange(isHere, true)) {
        stays.push_back({seconds, engine::World::Get().ObjectCount(), {}});
        nextCount = seconds;
    }
    if (seconds < nextCount) return;
    nextCount = seconds + kSecondsBetweenCounts;
    stays.back().objects.push_back(engine::World::Get().ObjectCount());
    kept.push_back(KeptObjects());
    memory.push_back(ResidentMb());
}

void Census::Judge(Bot& bot) const {
    if (stays.empty()) bot.Fail("the monkey was never in " + scene);
    std::vector<int> built;
    std::vector<int> objects;
    for (const Stay& stay : stays) {
        built.push_back(stay.built);
        objects.insert(objects.end(), stay.objects.begin(), stay.objects.end());
    }
    bot.Say(fmt::format("{} stays, {} counts: objects {}; as built {}; outliving scenes {}; memory {} MB", stays.size(),
                        objects.size(), Summary(objects), Summary(built), Summary(kept), Summary(memory)));

    for (const int count : kept) {
        if (Outgrows(count, kept.front()))
            bot.Fail(fmt::format("the objects that outlive scenes grew from {} to {}", kept.front(), count));
    }
    // What a stay leaves in its scene outlives it only by way of a save, and shows on entering.
    for (const Stay& stay : stays) {
        if (Outgrows(stay.built, built.front())) {
            bot.Fail(fmt::format("the scene as built grew from {} to {} objects by {:.0f} s", built.front(), stay.built,
                                 stay.start));
        }
    }
    // Once full, a scene only trades the guests who leave for those who come.
    for (const Stay& stay : stays) {
        if (static_cast<double>(stay.objects.size()) * kSecondsBetweenCounts < kLongStaySeconds) continue;
        const auto full = stay.objects.begin() + static_cast<std::ptrdiff_t>(kFillingSeconds / kSecondsBetweenCounts);
        const auto middle = full + (stay.objects.end() - full) / 2;
        const int early = Largest(full, middle);
        const int late = Largest(middle, stay.objects.end());
        if (late > early * 1.1 + 100) {
            bot.Fail(fmt::format("in the stay from {:.0f} s the objects grew from {} to {} once the scene was full",
                                 stay.start, early, late));
        }
    }
    // A kill ends the game but not this process: the memory is judged over the whole run, first third against last.
    if (!kWatchesMemory) return bot.Say("the memory is not watched in this build");
    if (memory.size() < kFewestCounts) return;
    const auto third = static_cast<std::ptrdiff_t>(memory.size() / 3);
    const long early = Largest(memory.begin(), memory.begin() + third);
    const long late = Largest(memory.end() - third, memory.end());
    if (late > early * 1.1 + 10) bot.Fail(fmt::format("the memory grew from {} to {} MB", early, late));
}

}  // namespace playtest
