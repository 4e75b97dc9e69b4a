// Plays the real client against the real sandbox at random, seed by seed, each in a process of its own: taps on
// whatever can be tapped, the game's keys, typing into fields, with replies failing, the sandbox restarting and the
// client being killed now and then. A ghost comes for each that the sandbox orders, and in a race against one the
// relay link is delayed, loses messages and is cut. A seed fails on a crash, an exception in the log, a screen that
// nothing leads out of, a relay race that neither goes on nor ends, a request that a correct client would not send, or
// a ledger that does not balance.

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

#include "client/app/service_locator.h"
#include "client/lobby/matchmaking/matchmaking_overlay.h"
#include "client/lobby/race_loading/race_loading_screen.h"
#include "client/race/game_manager.h"
#include "client/race/relay/relay_settings.h"
#include "client/race/running/sim_runner.h"
#include "client/race/scene/race_scene_simulation_manager.h"
#include "client/screens/tandor_screen_manager.h"
#include "platform/base/files.h"
#include "platform/base/run_local.h"
#include "platform/base/text.h"
#include "platform/engine/http/http.h"
#include "platform/engine/ui/widgets/text_input.h"
#include "platform/relay/enet_network.h"
#include "sandbox/ghosts/ghost_launcher.h"
#include "simulation/model/records/race_state.h"
#include "simulation/model/sim_game.h"
#include "tests/soak/monkey/dead_end_watch.h"
#include "tests/support/journey.h"
#include "tests/support/links/udp_link_proxy.h"
#include "tests/support/main/scratch_folder.h"
#include "tests/support/seeded_runs.h"

namespace tandor::test {
namespace {

namespace fs = std::filesystem;

/// What a seed's process writes for the soak to read. Everything else it writes is kept for a crash report.
constexpr std::string_view FRAMES = "monkey.frames ";
/// The races over the relay and what their link went through: "RACES SPOILED CUTS DELAYED LOST".
constexpr std::string_view RELAY = "monkey.relay ";
constexpr std::string_view FAILURE = "monkey.failure ";

/// How long a screen may stay exactly as it is, with nothing on it to tap, before it counts as a dead end. It is
/// longer than any reply that a fault holds back, and than a race's slowest part.
constexpr double STILL_SECONDS = 120;
/// How long a screen may stay exactly as it is while the monkey taps all that it offers.
constexpr double UNMOVED_SECONDS = 300;
constexpr int LOOK_FRAMES = 60;
constexpr double REPLY_SECONDS = 0.02;
/// How long a race over the relay may stand still without ending, whatever its link went through: a link that is
/// lost for good makes the client give up and go back to the menu well within it.
constexpr double STALLED_SECONDS = 120;
/// A player who searches for a rival waits for one, and for the race to load, and does something else only once in so
/// many turns.
constexpr int PATIENCE = 30;
/// How long a race over the relay runs before its link is first spoiled or cut, and then between one such fault and the
/// next, at random between the two: a race takes about two minutes.
constexpr std::array LINK_FAULT_SECONDS{10.0, 40.0};

/// The keys that the game listens to, apart from those of its debug menu.
constexpr std::array KEYS{
    Key::A,      Key::D,      Key::W,     Key::S,         Key::B,          Key::E,       Key::Q,
    Key::R,      Key::P,      Key::H,     Key::Digit1,    Key::Digit2,     Key::Digit3,  Key::Digit4,
    Key::Digit5, Key::Digit6, Key::Space, Key::LeftArrow, Key::RightArrow, Key::UpArrow, Key::DownArrow,
    Key::Escape, Key::Return, Key::Tab,   Key::Backspace, Key::Backslash,
};

/// The way into a race against a rival, which a player who wants one takes now and then: from the lobby through the
/// choice of mode, the arena and the deck to the search, and back from any other page. The deck's SELECT shows once a
/// tap has left the pointer on its tile.
constexpr std::array TO_A_RIVAL{"PLAY NOW", "MULTIPLAYER", "arena_02", "SelectDeckScreen/SELECT", "Back"};
/// One tap in so many goes that way, where it can, but not in a seed's first so many frames, nor in as many after a
/// race against a rival has ended. Such a race keeps real time, as its rival does, so these bound how much of a seed's
/// time races take.
constexpr int LEANING = 2;
constexpr long RESTING_FRAMES = 15'000;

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

/// The races over the relay, how often their link was spoiled or cut, and how many datagrams it delayed and lost.
struct RelayCounts {
    int races = 0;
    int spoiled = 0;
    int cuts = 0;
    int delayed = 0;
    int lost = 0;

    std::string Line() const { return Format("{0} {1} {2} {3} {4}", races, spoiled, cuts, delayed, lost); }
    static RelayCounts Parse(const std::string& line) {
        const std::vector<std::string> words = Split(line, ' ');
        const auto at = [&](std::size_t i) { return i < words.size() ? ParseInt(words[i]).value_or(0) : 0; };
        return {.races = at(0), .spoiled = at(1), .cuts = at(2), .delayed = at(3), .lost = at(4)};
    }
    RelayCounts& operator+=(const RelayCounts& other) {
        races += other.races;
        spoiled += other.spoiled;
        cuts += other.cuts;
        delayed += other.delayed;
        lost += other.lost;
        return *this;
    }
};

class Monkey : public Journey {
public:
    Monkey(int seed, long frames) : _random(static_cast<std::mt19937::result_type>(seed)), _frames(frames) {}
    /// The client must be gone before the link it talks through.
    ~Monkey() override { Quit(); }

    void TestBody() override {}

    /// Writes what it finds to standard output, and returns whether all was well.
    bool Play() {
        const LogListener exceptions([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Exception) Failed("an exception in the log: " + line);
        });
        Launch();
        while (_frame < _frames) {
            Act();
            Look();
            KeepUp();
        }
        for (const std::string& mistake : sandbox.Mistakes())
            Failed("a request that the sandbox found wrong: " + mistake);
        sandbox.ForgetRequests();
        Quit();
        _ghosts.reset();
        for (const sandbox::GhostOrder& order : sandbox.GhostOrders()) ReadGhostLog(order.tandorId);
        for (const std::string& complaint : sandbox.Audit()) Failed("the ledger: " + complaint);
        const relay::UdpLinkProxy::Traffic traffic = _link.Counted();
        _relay.delayed = static_cast<int>(traffic.delayedDatagrams);
        _relay.lost = static_cast<int>(traffic.lostDatagrams);
        std::printf("%.*s%s\n", static_cast<int>(RELAY.size()), RELAY.data(), _relay.Line().c_str());
        std::printf("%.*s%ld\n", static_cast<int>(FRAMES.size()), FRAMES.data(), _frame);
        std::fflush(stdout);
        return _failures == 0;
    }

private:
    /// Starts the client over the link that the monkey spoils. The client's choice of network ends with each of its
    /// runs, as every setting that lives in a static does, so it is made again for each.
    void Launch() {
        RelaySettings::UseNetwork(&_link);
        Start();
    }

    int Roll(int sides) { return std::uniform_int_distribution(0, sides - 1)(_random); }
    bool OneIn(int chances) { return Roll(chances) == 0; }
    double Between(double low, double high) { return std::uniform_real_distribution(low, high)(_random); }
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
        if (Searching() && !OneIn(PATIENCE)) return Step(30);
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
        if (_frame >= _restedAt && OneIn(LEANING) && TakeTheWayToARival()) return;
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

    bool TakeTheWayToARival() {
        for (const char* step : TO_A_RIVAL) {
            const Ref<Object> found = driver.Find(step);
            if (found && driver.TryTap(*found)) {
                _frame += 1;
                return true;
            }
        }
        return false;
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

    /// A fault of the backend's, a restart of it, or of the client. A fault holds a reply back, and a restart keeps the
    /// backend away, for less time than a screen may stand still, so only a new start of the client gives the screen a
    /// new chance.
    void Trouble() {
        const int roll = Roll(20);
        if (roll == 0) {
            sandbox.Restart();
        } else if (roll == 1) {
            Kill();
            Launch();
            _frame += 1;
            _deadEnds.Reset(Seconds());
        } else {
            const int times = 1 + Roll(3);
            const int after = Roll(4);
            const std::array faults{
                Fault::LoseReply(),         Fault::Drop(),    Fault::Status(500), Fault::Status(503),
                Fault::Delay(1 + Roll(20)), Fault::Garbage(),
            };
            sandbox.Fail("/", Fault(Pick(faults)).Times(times).After(after));
        }
    }

    /// Delay, jitter, loss and reordering up to what the relay is built for, until the race ends; or a cut, shorter
    /// than the link's time-out, which the race rides out, or longer, after which the client rejoins.
    void SpoilTheLink() {
        if (OneIn(2)) {
            ++_relay.spoiled;
            _link.SetConditions({.delaySeconds = Between(0.01, 0.075),
                                 .jitterSeconds = Between(0, 0.03),
                                 .loss = Between(0, 0.05),
                                 .reordering = Between(0, 0.1),
                                 .seed = static_cast<std::uint64_t>(Roll(1'000'000))});
            _linkSpoiled = true;
        } else {
            ++_relay.cuts;
            _link.Cut(OneIn(2) ? Between(1, relay::LINK_TIMEOUT_SECONDS - 1)
                               : Between(relay::LINK_TIMEOUT_SECONDS + 1, relay::LINK_TIMEOUT_SECONDS + 6));
        }
    }

    /// What goes on beside the monkey's turns: a ghost for each that the sandbox orders, the pace of a search for a
    /// rival and of a race against one, which live in real time, and the watch on such a race and the faults of its
    /// link.
    void KeepUp() {
        const std::vector<sandbox::GhostOrder> orders = sandbox.GhostOrders();
        for (; _ghostsSent < orders.size(); ++_ghostsSent) {
            // A ghost account's folder is used again after all the others, and keeps only the last ghost's log.
            ReadGhostLog(orders[_ghostsSent].tandorId);
            _ghosts->Launch(orders[_ghostsSent]);
        }

        WatchTheRace();
        if (_race && Seconds() >= _nextLinkFault) {
            SpoilTheLink();
            _nextLinkFault = Seconds() + Between(LINK_FAULT_SECONDS[0], LINK_FAULT_SECONDS[1]);
        }
        driver.realTime = _race.has_value() || Searching();
        if (!_race && _linkSpoiled) {
            _link.SetConditions({});
            _linkSpoiled = false;
        }
    }

    /// Whether the client is searching for a rival, or has found one and loads their race.
    static bool Searching() {
        const auto game = ServiceLocator::TryGet<GameManager>();
        if (!game || !game->IsMultiplayer() || !ServiceLocator::TryGet<TandorScreenManager>()) return false;
        return TandorScreenManager::IsOpened<MatchmakingOverlay>() ||
               TandorScreenManager::IsOpened<RaceLoadingScreen>();
    }

    /// Follows a race over the relay from its loading to its end, and fails it when it stands still for too long:
    /// whatever befalls its link or the sandbox, it goes on or the client leaves it. While the client rejoins, the race
    /// has no game and stands still.
    void WatchTheRace() {
        const auto game = ServiceLocator::TryGet<GameManager>();
        if (!game || !game->IsMultiplayer() || !ServiceLocator::ContainsInstanceOf<RaceSceneSimulationManager>()) {
            _race.reset();
            _raceEnded = false;
            return;
        }
        const Ref<sim::SimGame> now = SimRunner::DefaultGame();
        _raceEnded |= now && now->Verified().Singleton<sim::GameplayState>().state >= sim::EGameplayState::MatchEnd;
        if (_raceEnded) {
            if (_race) _restedAt = _frame + RESTING_FRAMES;
            _race.reset();
            return;
        }
        const int tick = now ? now->Verified().Number() : -1;
        if (!_race) {
            ++_relay.races;
            _nextLinkFault = Seconds() + Between(LINK_FAULT_SECONDS[0], LINK_FAULT_SECONDS[1]);
        }
        if (!_race || _race->game != now || _race->tick != tick) {
            _race = WatchedRace{.game = now, .tick = tick, .since = Seconds()};
            return;
        }
        if (Seconds() - _race->since < STALLED_SECONDS) return;
        Failed(Format("a race over the relay that has stood still {0} for {1} seconds: {2}",
                      now ? Format("at tick {0}", tick) : std::string("without a game"),
                      static_cast<int>(STALLED_SECONDS), DeadEndWatch::Joined(driver.Texts())));
        _race.reset();
        Kill();
        Launch();
        _deadEnds.Reset(Seconds());
    }

    /// A ghost is the client too, so what breaks in one counts as much.
    void ReadGhostLog(const std::string& ghost) {
        const std::optional<std::string> text = ReadFile(_ghostFolder + "/" + ghost + "/ghost.log");
        if (!text) return;
        for (const std::string& line : Split(*text, '\n')) {
            if (Contains(line, "Sanitizer") || Contains(line, "runtime error:") || line.starts_with("[Exception]"))
                Failed(Format("the log of {0}: {1}", ghost, line));
        }
        std::error_code ignored;
        fs::remove(_ghostFolder + "/" + ghost + "/ghost.log", ignored);
    }

    /// Looks now and then for a screen that nothing leads out of, and starts afresh from one.
    void Look() {
        if (_frame < _nextLook) return;
        _nextLook = _frame + LOOK_FRAMES;
        const std::optional<std::string> deadEnd = _deadEnds.Look(Seconds(), driver.Texts(), CanTapAny());
        if (!deadEnd) return;
        Failed(*deadEnd);
        Kill();
        Launch();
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

    /// The client's way to the relay, which the monkey spoils in races.
    std::unique_ptr<relay::Network> _udp = relay::MakeEnetNetwork();
    relay::UdpLinkProxy _link{*_udp, {}};
    bool _linkSpoiled = false;
    double _nextLinkFault = 0;

    /// The race over the relay that the client is in, as its game and tick last changed.
    struct WatchedRace {
        Ref<sim::SimGame> game;
        int tick = 0;
        double since = 0;
    };
    std::optional<WatchedRace> _race;
    bool _raceEnded = false;
    RelayCounts _relay;
    long _restedAt = RESTING_FRAMES;

    const std::string _ghostFolder = ScratchFolder() + "/ghosts";
    /// Gone, and its ghosts with it, before their logs are read.
    std::optional<sandbox::GhostLauncher> _ghosts{
        std::in_place,
        sandbox::GhostLauncher::Setup{
            .program = TANDOR_GHOST, .storageFolder = _ghostFolder, .environmentFile = sandbox.EnvironmentFile()}};
    std::size_t _ghostsSent = 0;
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
    RelayCounts relay;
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
        } else if (line.starts_with(RELAY)) {
            report.relay = RelayCounts::Parse(line.substr(RELAY.size()));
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

    test::SeededRuns runs{.count = 1, .threads = 1};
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
    test::RelayCounts relay;
    int failures = 0;
    runs.Play([&](int seed) {
        const test::SeedReport report = test::PlayInChild(seed, frames);
        const std::scoped_lock lock(mutex);
        played += report.frames;
        relay += report.relay;
        failures += static_cast<int>(report.failures.size());
        if (report.failures.empty()) return;
        std::string text = Format("Seed {0} fails (--seed {0} --count 1 --frames {1}):", seed, frames);
        for (const std::string& failure : report.failures) text += "\n  " + failure;
        std::fputs((text + "\n").c_str(), stderr);
    });
    std::printf("soak.monkey_frames: %ld\nsoak.monkey_failures: %d\n", played, failures);
    std::printf("soak.monkey_relay_races: %d\nsoak.monkey_link_spoiled: %d\nsoak.monkey_link_cuts: %d\n", relay.races,
                relay.spoiled, relay.cuts);
    std::printf("soak.monkey_relay_datagrams_delayed: %d\nsoak.monkey_relay_datagrams_lost: %d\n", relay.delayed,
                relay.lost);
    return failures == 0 ? 0 : 1;
}
