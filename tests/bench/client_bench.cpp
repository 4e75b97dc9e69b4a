// Measures what races cost the client apart from drawing. The sandbox shares its process, so memory is an upper bound.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include <malloc.h>

#include "platform/engine/render/renderer.h"
#include "tests/bench/busy_race.h"

namespace tandor::test {
namespace {

double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// "VmRSS:" for now, and "VmHWM:" for the peak.
double Megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

class ClientBench : public BusyRace {
protected:
    /// Runs the present test again in a process of its own, unless this is that process.
    static bool RanAlone(const std::string& environment = {}) {
        if (std::getenv("TANDOR_BENCH_ALONE")) return false;
        const std::string command = Format(
            "TANDOR_BENCH_ALONE=1 {0} '{1}' --gtest_brief=1 --gtest_filter=ClientBench.{2}", environment,
            testing::internal::GetArgvs().front(), testing::UnitTest::GetInstance()->current_test_info()->name());
        EXPECT_EQ(std::system(command.c_str()), 0);
        return true;
    }

    /// What the fixture keeps of each race for its checks is not the client's, and would grow with every race.
    void ForgetRecords() {
        EXPECT_THAT(sandbox.Mistakes(), testing::IsEmpty());
        sandbox.ForgetRequests();
        log.Forget();
    }

    /// Resident memory without what the allocator merely holds. glibc keeps the pages that a race frees in its
    /// arenas, one for each thread of the renderer and the sandbox, so that the plain reading wanders by tens of
    /// megabytes from run to run; it returns them only when asked. The software renderer holds the memory of the
    /// frames that its threads have yet to draw, more of it on a busy machine, so each reading waits for them.
    /// What is still in use stays resident, so a leak still shows. The median of a few readings, frames apart,
    /// passes over a frame's own passing allocations.
    double SettledMegabytes() {
        std::array<double, 5> readings{};
        for (double& reading : readings) {
            driver.Step();
            gfx::Renderer::Finish();
            malloc_trim(0);
            reading = Megabytes("VmRSS:");
        }
        std::ranges::nth_element(readings, readings.begin() + readings.size() / 2);
        return readings[readings.size() / 2];
    }
};

TEST_F(ClientBench, ProcessorTime) {
    // Mesa drops all drawing when it finds this setting as it is first loaded.
    if (RanAlone("GALLIUM_NOOP=1")) return;

    constexpr int FRAMES = 2400;
    StartRace({.opponentDrives = true});
    const double start = ThreadSeconds();
    for (int frame = 0; frame < FRAMES; ++frame) Fight(frame);
    std::printf("race.cpu_share_of_frame: %.3f\n", (ThreadSeconds() - start) / FRAMES / Driver::FRAME_SECONDS);
}

TEST_F(ClientBench, Memory) {
    if (RanAlone()) return;

    double afterSecondRace = 0;
    for (int race = 1; race <= 10; ++race) {
        StartRace({.track = race % 2 == 0 ? TEMPLE_TRACK : CITY_TRACK, .opponentDrives = true});
        driver.frameSeconds = 0.1;
        for (int frame = 0; frame < 100; ++frame) Fight(frame);
        FinishRace(PLAYER);
        FastForwardUntil([&] { return driver.CanTap("CONTINUE"); }, "the results");
        driver.Tap("CONTINUE");
        WaitForMenu();
        FastForward(1);
        ForgetRecords();
        if (race == 2) afterSecondRace = SettledMegabytes();
    }
    std::printf("client.peak_rss_mb: %.0f\n", Megabytes("VmHWM:"));
    std::printf("client.rss_growth_mb: %.1f\n", SettledMegabytes() - afterSecondRace);
}

}  // namespace
}  // namespace tandor::test
