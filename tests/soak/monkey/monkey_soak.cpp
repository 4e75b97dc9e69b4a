// Plays the real client against the real sandbox at random, seed by seed, each in a process of its own: taps on
// whatever can be tapped, the game's keys, typing into fields, with replies failing, the sandbox restarting and the
// client being killed now and then. A seed fails on a crash, an exception in the log, a screen that nothing leads out
// of, a request that a correct client would not send, or a ledger that does not balance.

#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <random>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/files.h"
#include "platform/base/run_local.h"
#include "platform/base/text.h"
#include "platform/engine/http/http.h"
#include "platform/engine/ui/widgets/text_input.h"
#include "tests/soak/monkey/dead_end_watch.h"
#include "tests/support/journey.h"
#include "tests/support/main/scratch_folder.h"
#include "tests/support/seeded_runs.h"

namespace tandor::test {
namespace {

namespace fs = std::filesystem;

/// What a seed's process writes for the soak to read. Everything else it writes is kept for a crash report.
constexpr std::string_view FRAMES = "monkey.frames ";
constexpr std::string_view FAILURE = "monkey.failure ";

/// How long a screen may stay exactly as it is, with nothing on it to tap, before it counts as a dead end. It is
/// longer than any reply that a fault holds back, and than a race's slowest part.
constexpr double STILL_SECONDS = 120;
/// How long a screen may stay exactly as it is while the monkey taps all that it offers.
constexpr double UNMOVED_SECONDS = 300;
constexpr int LOOK_FRAMES = 60;
constexpr double REPLY_SECONDS = 0.02;

/// The keys that the game listens to, apart from those of its debug menu.
constexpr std::array KEYS{
    Key::A,      Key::D,      Key::W,     Key::S,         Key::B,          Key::E,       Key::Q,
    Key::R,      Key::P,      Key::H,     Key::Digit1,    Key::Digit2,     Key::Digit3,  Key::Digit4,
    Key::Digit5, Key::Digit6, Key::Space, Key::LeftArrow, Key::RightArrow, Key::UpArrow, Key::DownArrow,
    Key::Escape, Key::Return, Key::Tab,   Key::Backspace, Key::Backslash,
};

/// Texts a player might type, the awkward ones included.
constexpr std::array TYPED{"a",
                           "Racer 7",
                           "",
                           "  ",
                           "ÅÄÖ ☃",
                           "<b>bold</b>",
                           "{\"x\":1}",
                           "'; DROP TABLE players;--",
                           "1234567890123456789012345678901234567890",
                           "%s%n",
                           "\\"};

class Monkey : public Journey {
public:
    Monkey(int seed, long frames) : _random(static_cast<std::mt19937::result_type>(seed)), _frames(frames) {}

    void TestBody() override {}

    /// Writes what it finds to standard output, and returns whether all was well.
    bool Play() {
        const LogListener exceptions([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Exception) Failed("an exception in the log: " + line);
        });
        Start();
        while (_frame < _frames) {
            Act();
            Look();
        }
        for (const std::string& mistake : sandbox.Mistakes())
            Failed("a request that the sandbox found wrong: " + mistake);
        sandbox.ForgetRequests();
        Quit();
        for (const std::string& complaint : sandbox.Audit()) Failed("the ledger: " + complaint);
        std::printf("%.*s%ld\n", static_cast<int>(FRAMES.size()), FRAMES.data(), _frame);
        std::fflush(stdout);
        return _failures == 0;
    }

private:
    int Roll(int sides) { return std::uniform_int_distribution(0, sides - 1)(_random); }
    bool OneIn(int chances) { return Roll(chances) == 0; }
    template <class Items>
    const auto& Pick(const Items& items) {
        return items[static_cast<std::size_t>(Roll(static_cast<int>(items.size())))];
    }

    /// Frames under the sanitizers take longer than the sandbox does to answer, so only a reply that a fault holds back
    /// is waited for, and not for long.
    void Step(int frames) {
        for (; frames > 0; --frames) {
            Http::WaitForReplies(REPLY_SECONDS);
            driver.Step();
            ++_frame;
        }
    }

    void Act() {
        if (OneIn(150)) return Trouble();
        const int roll = Roll(100);
        try {
            if (roll < 50) {
                Tap();
            } else if (roll < 75) {
                driver.PressKey(Pick(KEYS));
                _frame += 2;
            } else if (roll < 80) {
                TypeIfFocused();
            }
        } catch (const DriverError&) {
            // What was there a moment ago has gone: the monkey was only too slow.
            _frame += 1;
        }
        Step(1 + Roll(roll < 95 ? 10 : 90));
    }

    /// Taps one of what a tap could reach and use, each as likely as the others. Drawing at random until one can be
    /// tapped asks that of few, where asking it of all would cost as much as a hundred frames.
    void Tap() {
        std::vector<Ref<Object>> candidates = driver.Candidates();
        while (!candidates.empty()) {
            const auto picked = candidates.begin() + Roll(static_cast<int>(candidates.size()));
            if (driver.TryTap(**picked)) {
                _frame += 1;
                return;
            }
            candidates.erase(picked);
        }
    }

    void TypeIfFocused() {
        for (const Ref<Object>& candidate : driver.Candidates()) {
            const Ref<ui::TextInput> input = candidate->Get<ui::TextInput>();
            if (!input || !input->IsFocused() || !driver.CanTap(*candidate)) continue;
            driver.Type(Pick(TYPED));
            _frame += 1;
            return;
        }
    }

    bool CanTapAny() {
        return std::ranges::any_of(driver.Candidates(),
                                   [this](const Ref<Object>& candidate) { return driver.CanTap(*candidate); });
    }

    /// A fault of the backend's, a restart of it, or of the client.
    void Trouble() {
        const int roll = Roll(20);
        if (roll == 0) {
            sandbox.Restart();
        } else if (roll == 1) {
            Kill();
            Start();
            _frame += 1;
        } else {
            const int times = 1 + Roll(3);
            const int after = Roll(4);
            const std::array faults{
                Fault::LoseReply(),         Fault::Drop(),    Fault::Status(500), Fault::Status(503),
                Fault::Delay(1 + Roll(20)), Fault::Garbage(),
            };
            sandbox.Fail("/", Fault(Pick(faults)).Times(times).After(after));
        }
        _deadEnds.Reset(Seconds());
    }

    /// Looks now and then for a screen that nothing leads out of, and starts afresh from one.
    void Look() {
        if (_frame < _nextLook) return;
        _nextLook = _frame + LOOK_FRAMES;
        const std::optional<std::string> deadEnd = _deadEnds.Look(Seconds(), driver.Texts(), CanTapAny());
        if (!deadEnd) return;
        Failed(*deadEnd);
        Kill();
        Start();
        _deadEnds.Reset(Seconds());
    }

    double Seconds() const { return static_cast<double>(_frame) * driver.frameSeconds; }

    void Failed(const std::string& what) {
        ++_failures;
        std::string line = Format("{0}{1} {2}", std::string(FAILURE), _frame, what);
        std::ranges::replace(line, '\n', ' ');
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }

    std::mt19937 _random;
    long _frames;
    long _frame = 0;
    long _nextLook = 0;
    DeadEndWatch _deadEnds{{.stillSeconds = STILL_SECONDS, .unmovedSeconds = UNMOVED_SECONDS}};
    int _failures = 0;
};

/// Plays one seed in this process, in a scratch folder of its own.
int PlayOne(int seed, long frames) {
    std::string folder = fs::temp_directory_path() / "tandor-monkey-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::runtime_error("Cannot create " + folder);
    setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (folder + "/cache").c_str(), 1);
    SetScratchFolder(folder);

    bool good = false;
    {
        Monkey monkey(seed, frames);
        good = monkey.Play();
    }
    EndRun();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return good ? 0 : 1;
}

struct SeedReport {
    long frames = 0;
    std::vector<std::string> failures;
};

/// Runs a seed in a child process, so that a crash is caught and told with its seed.
SeedReport PlayInChild(int seed, long frames) {
    std::array<int, 2> pipe{};
    // Closed on exec, or a seed started beside this one would hold this pipe open, and this seed would not end
    // until that one did.
    if (::pipe2(pipe.data(), O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
    const std::string self = fs::read_symlink("/proc/self/exe");
    const std::string seedText = std::to_string(seed);
    const std::string framesText = std::to_string(frames);

    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("Cannot start a process");
    if (child == 0) {
        dup2(pipe[1], STDOUT_FILENO);
        dup2(pipe[1], STDERR_FILENO);
        close(pipe[0]);
        close(pipe[1]);
        execl(self.c_str(), self.c_str(), "--one", seedText.c_str(), "--frames", framesText.c_str(), nullptr);
        _exit(127);
    }
    close(pipe[1]);

    SeedReport report;
    std::deque<std::string> other;
    std::string pending;
    std::array<char, 4096> buffer{};
    const auto take = [&](const std::string& line) {
        if (line.starts_with(FRAMES)) {
            report.frames = ParseInt(line.substr(FRAMES.size())).value_or(0);
        } else if (line.starts_with(FAILURE)) {
            const std::string rest = line.substr(FAILURE.size());
            const std::size_t space = rest.find(' ');
            report.failures.push_back(Format("frame {0}: {1}", rest.substr(0, space), rest.substr(space + 1)));
        } else if (!line.empty()) {
            other.push_back(line);
            if (other.size() > 30) other.pop_front();
        }
    };
    for (ssize_t got; (got = read(pipe[0], buffer.data(), buffer.size())) != 0;) {
        if (got < 0) {
            if (errno == EINTR) continue;
            break;
        }
        pending.append(buffer.data(), static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            take(pending.substr(0, end));
    }
    take(pending);
    close(pipe[0]);

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const bool finished = WIFEXITED(status) && report.frames > 0;
    if (!finished) {
        std::string what = WIFSIGNALED(status) ? Format("a crash on signal {0}", WTERMSIG(status))
                                               : Format("a crash, exit status {0}", WEXITSTATUS(status));
        for (const std::string& line : other) what += "\n      " + line;
        report.failures.push_back(what);
    }
    return report;
}

}  // namespace
}  // namespace tandor::test

int main(int argc, char** argv) {
    using namespace tandor;

    test::SeededRuns runs{.count = 3, .threads = 1};
    long frames = 100'000;
    std::optional<int> one;
    CLI::App app("Plays the client at random against a faulty sandbox, and checks that nothing breaks.");
    runs.AddOptions(app);
    app.add_option("--frames", frames, "How many frames each seed plays")->check(CLI::PositiveNumber);
    app.add_option("--one", one, "Plays this one seed in this process")->group("");
    CLI11_PARSE(app, argc, argv);

    Log::SetConsoleLevel(LogLevel::Error);
    if (one) return test::PlayOne(*one, frames);

    std::mutex mutex;
    long played = 0;
    int failures = 0;
    runs.Play([&](int seed) {
        const test::SeedReport report = test::PlayInChild(seed, frames);
        const std::scoped_lock lock(mutex);
        played += report.frames;
        failures += static_cast<int>(report.failures.size());
        if (report.failures.empty()) return;
        std::string text = Format("Seed {0} fails (--seed {0} --count 1 --frames {1}):", seed, frames);
        for (const std::string& failure : report.failures) text += "\n  " + failure;
        std::fputs((text + "\n").c_str(), stderr);
    });
    std::printf("soak.monkey_frames: %ld\nsoak.monkey_failures: %d\n", played, failures);
    return failures == 0 ? 0 : 1;
}
