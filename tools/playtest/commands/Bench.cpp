/*
 * Times a scene's launch, load, simulation steps and drawn frames, and reports them with the peak
 * memory as JSON. The hook on bot.aroundStep that takes the step and frame samples is set only
 * after the warm-up, so those samples come from the tour alone, or from 20 seconds of waiting
 * without one.
 */
#include <sys/resource.h>

#include "playtest/Timings.h"
#include "playtest/Viewer.h"
#include "playtest/commands/Commands.h"

namespace playtest {
namespace {

long PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 524288 becomes 512.
    return usage.ru_maxrss / 1024;
}

}  // namespace

std::string Bench(Bot& bot, const std::string& scene, const Stage& stage) {
    // Drawing every step would only make the run longer; a frame of the real window spans several steps too.
    constexpr int kStepsPerFrame = 4;

    if (stage.prepare) stage.prepare(bot);
    Timings launch, load, simulation, frames;
    launch.Measure([&] {
        bot.Launch();
        bot.Step();
        bot.View().Draw();
    });
    bot.Wait(0.5f);
    load.Measure([&] {
        engine::Scenes::Load(scene);
        bot.Step(2);
    });
    if (stage.warmUp) stage.warmUp(bot);
    // Drawn untimed, so the cost of the first draw after loading stays out of the frame samples.
    bot.View().Draw();

    Viewer::Frame fullest;
    bot.aroundStep = [&](const auto& step) {
        simulation.Measure(step);
        if (engine::Time::Frame() % kStepsPerFrame != 0) return;
        frames.Measure([&] {
            const Viewer::Frame frame = bot.View().Draw();
            // Each maximum is kept on its own, so the two may come from different frames.
            fullest = {std::max(fullest.drawCalls, frame.drawCalls), std::max(fullest.triangles, frame.triangles)};
        });
    };
    stage.tour ? stage.tour(bot) : bot.Wait(20);
    // The hook refers to locals of this function, so it must be gone before the return.
    bot.aroundStep = nullptr;

    return fmt::format(R"({{"scene": "{}", "sim_ms_median": {:.3f}, "sim_ms_p99": {:.3f}, "frame_ms_median": {:.1f}, )"
                       R"("frame_ms_p95": {:.1f}, "draw_calls": {}, "triangles": {}, "load_ms": {:.0f}, )"
                       R"("first_frame_ms": {:.0f}, "rss_mb": {}}})",
                       scene, simulation.Median(), simulation.Percentile(99), frames.Median(), frames.Percentile(95),
                       fullest.drawCalls, fullest.triangles, load.Median(), launch.Median(), PeakResidentMegabytes());
}

}  // namespace playtest
