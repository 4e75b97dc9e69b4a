/*
 * Runs the sandbox server inside the test's process and keeps in one state object whatever must
 * outlive a single run of it: the folder, the ports, the clock and the recorded lists. `Start`
 * builds a server from that state and reads the chosen ports back into it; `Stop` destroys the
 * server alone, so the next start continues in the same folder. Faults and seed changes act on the
 * server object directly, while `Send` goes through a real HTTP connection. The server's callbacks
 * append to the lists under a mutex, and the readers copy them out under the same one.
 */
#include "tests/support/sandbox/test_sandbox.h"

#include <algorithm>
#include <atomic>
#include <filesystem>

#include <httplib.h>

#include "platform/base/text.h"
#include "sandbox/backend/refusal.h"
#include "sandbox/sandbox.h"
#include "sandbox/state/world.h"
#include "tests/support/patience.h"

namespace tandor::test {

using namespace sandbox;

namespace {

/// Another clock's time, plus a lead.
class LeadingClock final : public Clock {
public:
    // Keeps a reference, so the followed clock has to outlive the sandbox.
    explicit LeadingClock(const Clock& followed) : _followed(followed) {}

    double Seconds() const override { return _followed.Seconds() + _lead; }
    DateTime Utc() const override { return _followed.Utc().AddSeconds(_lead); }
    int UtcOffsetSeconds() const override { return 0; }
    // Returns at once: sleeping only adds to the lead, and `Advance` relies on that to move the
    // sandbox's time.
    void Sleep(double seconds) override { _lead += seconds; }

private:
    const Clock& _followed;
    // Atomic because the test may move the lead while the running server reads the clock.
    std::atomic<double> _lead = 0;
};

// A static, since `LeadingClock` keeps a reference to it for as long as its sandbox lives. It is
// const and nothing here moves it, so a sandbox's time changes only through its own lead.
const Clock& StoppedClock() {
    static const ManualClock clock;
    return clock;
}

std::string NewTemporaryFolder() {
    // `mkdtemp` overwrites the six X's in place, so this same string then holds the name of the
    // folder it made.
    std::string path = std::filesystem::temp_directory_path() / "tandor-sandbox-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot create " + path);
    return path;
}

// Answers that a test scripted never count, as they say nothing about the request. A 404 on a
// known route passes unless its error code is one of the four below, while a 401 counts whatever
// its code.
bool IsMistake(const Exchange& exchange) {
    const int status = exchange.response.status;
    const auto code = static_cast<ErrorCode>(exchange.response.errorCode);
    const bool isMalformed = exchange.route.empty() || status == 400 || status == 401 || status == 415 || status == 500;
    const bool isUnproven = code == ErrorCode::NotSignedIn || code == ErrorCode::BadCredentials ||
                            code == ErrorCode::WrongPlayer || code == ErrorCode::BadRaceKey;
    return !exchange.scripted && (isMalformed || isUnproven);
}

/// The value with another one at a JSON pointer, where objects that are missing on the way are made and "-" adds to
/// the end of a list.
Json Replaced(const Json& whole, std::string_view pointer, Json value) {
    if (pointer.empty()) return value;
    // Drops the leading slash. "/arenas/2/fee" gives the step "arenas" and the rest "/2/fee"; at
    // "/fee" no further slash is found, the rest is empty, and the next call returns the new value
    // itself.
    pointer.remove_prefix(1);
    const std::string step(pointer.substr(0, pointer.find('/')));
    const std::string_view rest = pointer.substr(std::min(pointer.find('/'), pointer.size()));
    if (whole.IsArray()) {
        std::vector<Json> items = whole.Items();
        if (step == "-") items.emplace_back();
        // The reference is taken after the list has grown, as growing may move the items. An index
        // past the end throws instead of extending the list.
        Json& item = step == "-" ? items.back() : items.at(std::stoul(step));
        item = Replaced(item, rest, std::move(value));
        return Json::Array(std::move(items));
    }
    Json replaced = whole;
    replaced.Set(step, Replaced(whole[step], rest, std::move(value)));
    return replaced;
}

}  // namespace

struct TestSandbox::State {
    explicit State(const Clock& followed) : clock(followed) {}

    ~State() {
        // The server goes first, because it works in the folder that is removed next. The error
        // code keeps a failed removal from throwing out of the destructor.
        server.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    LeadingClock clock;
    std::string folder = NewTemporaryFolder();
    // Zero until the first start, which stores the port that the server got. Later starts ask for
    // that one, so the URL stays the same.
    int port = 0;
    /// The relay's name server, where the clients that have read the environment go.
    int relayPort = 0;
    // Pointers and JSON texts in the order in which they were set, for `Start` to repeat on a new
    // server.
    std::vector<std::pair<std::string, std::string>> seedChanges;

    std::mutex mutex;  ///< Guards the two lists that the server's threads add to.
    std::vector<Exchange> exchanges;
    std::vector<GhostOrder> ghostOrders;

    // Empty while the sandbox is stopped. It is declared last, so the clock and the lists that its
    // options refer to exist before it.
    std::optional<Sandbox> server;
};

TestSandbox::TestSandbox() : TestSandbox(StoppedClock()) {}

TestSandbox::TestSandbox(const Clock& clock) : _state(std::make_unique<State>(clock)) {
    Start();
}

TestSandbox::~TestSandbox() = default;

std::string TestSandbox::Url() const {
    return "http://127.0.0.1:" + std::to_string(_state->port);
}

std::string TestSandbox::EnvironmentFile() const {
    return _state->folder + "/environment.json";
}

// Reads the file anew at each call, so the value is that of the latest start.
std::string TestSandbox::Setting(const std::string& name) const {
    return TextOf(LoadJson(EnvironmentFile()).At(name));
}

// Throws `std::bad_optional_access` while the sandbox is stopped, and so do the methods that go
// through it.
Sandbox& TestSandbox::Server() {
    return _state->server.value();
}

void TestSandbox::Stop() {
    _state->server.reset();
}

void TestSandbox::Start() {
    State& state = *_state;
    // Makes a callback that appends a copy of its argument to the list, holding the mutex.
    const auto addTo = [&state](auto& list) {
        return [&state, &list](const auto& item) {
            const std::scoped_lock lock{state.mutex};
            list.push_back(item);
        };
    };
    // The relay's port is a parameter so that the second attempt below can ask for another one
    // with everything else unchanged.
    const auto options = [&](int relayPort) {
        return Options{
            .stateFolder = state.folder,
            .port = state.port,
            .relayPort = relayPort,
            .clock = &state.clock,
            .launchGhost =
                [add = addTo(state.ghostOrders)](const GhostOrder& order) {
                    // Only notes the order and reports success; no ghost is launched.
                    add(order);
                    return true;
                },
            .observe = addTo(state.exchanges),
        };
    };
    try {
        state.server.emplace(options(state.relayPort));
    } catch (const std::runtime_error&) {
        // Its regions' ports have been taken since, so the relay has to move.
        if (state.relayPort == 0) throw;
        state.server.emplace(options(0));
    }
    state.port = Server().Port();
    const std::string nameServer = Setting("RelayNameServer");
    state.relayPort = ParseInt(nameServer.substr(nameServer.rfind(':') + 1)).value_or(0);
    // The list is emptied before the loop because `SetSeed` appends each change to it again.
    // Looping over the list itself would change it underfoot.
    for (const auto& [pointer, json] : std::exchange(state.seedChanges, {})) SetSeed(pointer, json);
}

void TestSandbox::Restart() {
    Stop();
    Start();
}

void TestSandbox::Advance(int64_t seconds) {
    _state->clock.Sleep(static_cast<double>(seconds));
}

int64_t TestSandbox::Now() const {
    return _state->clock.Utc().UnixSeconds();
}

void TestSandbox::Fail(const std::string& selector, Fault fault) {
    // A misspelt name would otherwise make a fault that never strikes.
    if (!selector.starts_with('/')) Server().Routes().Named(selector);
    Server().Faults().Add(selector, std::move(fault));
}

void TestSandbox::ClearFaults() {
    Server().Faults().Clear();
}

void TestSandbox::ServeBalancing(const std::string& version, const std::string& name, const std::string& text) {
    Fail("/content/alpha/data/race/" + version + "/" + name + ".txt", Fault::Reply(200, text).Always());
}

// Changes the running server's seed and notes the change for later starts. The order matters
// there, since a later pointer may lead into a value that an earlier one made.
void TestSandbox::SetSeed(const std::string& pointer, const std::string& json) {
    Server().Transact([&](World& world) { world.seed = Replaced(world.seed, pointer, Json::Parse(json)); });
    _state->seedChanges.emplace_back(pointer, json);
}

std::vector<Exchange> TestSandbox::Requests(const std::string& selector) const {
    // The name can be checked only while a server runs, but the recorded requests stay readable
    // after `Stop`.
    if (!selector.starts_with('/') && _state->server) _state->server->Routes().Named(selector);
    const std::scoped_lock lock{_state->mutex};
    std::vector<Exchange> selected;
    for (const Exchange& exchange : _state->exchanges) {
        if (Selects(selector, exchange.route, exchange.request.path)) selected.push_back(exchange);
    }
    return selected;
}

int TestSandbox::CountRequests(const std::string& selector) const {
    return static_cast<int>(Requests(selector).size());
}

// The ghost orders are kept.
void TestSandbox::ForgetRequests() {
    const std::scoped_lock lock{_state->mutex};
    _state->exchanges.clear();
}

std::vector<std::string> TestSandbox::Mistakes() const {
    std::vector<std::string> mistakes;
    for (const Exchange& exchange : Requests()) {
        if (!IsMistake(exchange)) continue;
        mistakes.push_back(exchange.request.method + " " + exchange.request.target + ": " + exchange.response.body);
    }
    return mistakes;
}

Response TestSandbox::Send(const Request& request) const {
    httplib::Request outgoing;
    outgoing.method = request.method;
    outgoing.path = request.target;
    outgoing.headers = {request.headers.begin(), request.headers.end()};
    outgoing.body = request.body;

    httplib::Client client{"127.0.0.1", _state->port};
    // The target goes out exactly as the test wrote it, so it must be encoded already.
    client.set_url_encode(false);
    client.set_read_timeout(std::chrono::duration<double>(Patience(60)));
    const httplib::Result result = client.send(outgoing);
    if (!result) return {.status = 0};
    return {result->status, result->get_header_value("Content-Type"), result->body,
            result->get_header_value("Set-Cookie")};
}

void TestSandbox::AnswerApproval(const std::string& approvalUrl, const std::optional<std::string>& localUserId) {
    const Response page = Send({
        .method = "POST",
        .target = approvalUrl.substr(Url().size()),
        .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
        .body = localUserId ? "approve=" + *localUserId : "deny=",
    });
    // A missing answer, with its status of 0, throws here as well.
    if (page.status != 200) throw std::runtime_error("the approval page answered: " + page.body);
}

std::vector<GhostOrder> TestSandbox::GhostOrders() const {
    const std::scoped_lock lock{_state->mutex};
    return _state->ghostOrders;
}

}  // namespace tandor::test
