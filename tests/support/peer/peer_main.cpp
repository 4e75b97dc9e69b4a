/*
 * Sets up a client whose relay traffic runs through a `UdpLinkProxy`, then drives it by script
 * from signing in to the results or the menu. Objects are built from the network upwards and go in
 * the opposite order, since each uses the one before it. An exception from the script ends the run
 * early, but the report is written all the same.
 */
#include <CLI/CLI.hpp>

#include "client/race/relay/relay_settings.h"
#include "client/startup/client.h"
#include "platform/base/files.h"
#include "platform/base/random.h"
#include "platform/relay/enet_network.h"
#include "tests/support/links/udp_link_proxy.h"
#include "tests/support/peer/scripted_racer.h"

/// A second player for the journeys: the real client, headless, in a process of its own, played by `ScriptedRacer`
/// through one relay match over a link of the given quality. It prints its log, writes what it saw to the report, and
/// ends with status 0 once it has seen the results.
int main(int argc, char** argv) {
    using namespace tandor;

    std::string environmentFile, reportFile, account = "local-2", arena = "arena_02";
    relay::LinkConditions link;
    double cutAfter = 0, cutFor = 0;
    CLI::App app("Plays one relay match as a player, by script.");
    app.add_option("--environment", environmentFile, "The sandbox's environment file")->required();
    app.add_option("--report", reportFile, "Where what it saw goes")->required();
    app.add_option("--account", account, "The local account to sign in as");
    app.add_option("--arena", arena, "The arena whose match it searches");
    app.add_option("--delay", link.delaySeconds, "The link's delay each way, in seconds");
    app.add_option("--jitter", link.jitterSeconds, "The link's jitter, in seconds");
    app.add_option("--loss", link.loss, "The share of datagrams lost");
    app.add_option("--seed", link.seed, "The seed of the link's faults");
    app.add_option("--cut-after", cutAfter, "Seconds of racing before its link is cut; none when 0");
    app.add_option("--cut-for", cutFor, "How long the cut lasts, in seconds");
    double untilMenu = 0;
    app.add_option("--until-menu", untilMenu,
                   "For a race that nobody will end: races on until the client is back in the menu, for at most this "
                   "many seconds; none when 0");
    // Returns from `main` here when the options are wrong or help was asked for.
    CLI11_PARSE(app, argc, argv);

    Log::SetConsoleLevel(LogLevel::Info);
    const std::unique_ptr<relay::Network> udp = relay::MakeEnetNetwork();
    relay::UdpLinkProxy proxy{*udp, link};
    // Set before the client exists, so that the links it opens go through the proxy.
    RelaySettings::UseNetwork(&proxy);

    // The engine runs on this clock, which the driver is given too, while the proxy keeps to the
    // system's clock.
    ManualClock clock;
    test::Driver driver{clock};
    driver.realTime = true;
    // Stays 1 unless the whole script runs through without an exception.
    int status = 1;
    {
        const ClientOptions options{
            .engine = {.display = DisplayMode::Headless,
                       .title = "Tandor peer",
                       .drawsEveryFrame = false,
                       .clock = &clock},
            .environmentFile = environmentFile,
        };
        Client client(options);
        // A fixed seed, set before the first step, so that runs draw the same random numbers.
        Random::Seed(2);
        driver.Step();

        test::ScriptedRacer racer{driver};
        try {
            racer.SignIn(account);
            racer.EnterTheArena(arena);
            racer.Search();
            racer.WaitForTheStart(180);
            if (cutAfter > 0) {
                racer.Race(cutAfter);
                // The script gets two seconds more than the cut lasts: `--cut-for 5` passes 7.
                racer.RideOutACut([&] { proxy.Cut(cutFor); }, cutFor + 2);
            }
            // Takes the place of racing to the end, since such a race has no end to wait for.
            if (untilMenu > 0) {
                racer.RaceUntilTheMenu(untilMenu);
            } else {
                racer.RaceToTheEnd(400);
            }
            status = 0;
        } catch (const std::exception& error) {
            Log::Error("The peer gives up: {0}", error.what());
        }
        // Written after a failure too, so that whoever started the peer can see how far it came.
        WriteFileAtomically(reportFile, racer.report.ToText());
    }
    // The client is gone by now, and the proxy goes when `main` returns, so the settings must not
    // keep pointing to it.
    RelaySettings::UseNetwork(nullptr);
    return status;
}
