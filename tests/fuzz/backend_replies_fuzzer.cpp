// The first byte picks an operation of one of the clients of the backend and its services, and the rest is the reply
// that it gets over loopback, or the data of a successful one. Whatever that is, the operation must answer its caller
// and throw nothing but what it is documented to throw.

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "client/accounts/providers/fractal_rest_api.h"
#include "client/analytics/rest/game_analytics_api.h"
#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
#include "client/backend/connectivity/version_verifier.h"
#include "client/backend/payment/payment_rest_api.h"
#include "client/backend/player/auth_rest_api.h"
#include "client/backend/player/tandor_nft_rest_api.h"
#include "client/backend/transport/remote_config_rest_api.h"
#include "client/content/balancing_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/http/http.h"
#include "platform/engine/objects/object.h"
#include "tests/support/backend/operations.h"
#include "tests/support/scripted_server.h"

using namespace tandor;
using namespace tandor::test;

namespace {

/// The server remembers every request, so it is replaced now and then.
constexpr int INPUTS_PER_SERVER = 2000;

/// Runs a call against the address that its reply is given at.
using Call = std::function<Task<>(Caller&, const std::string& url)>;

/// A call of a client that the backend's operations leave out, at the path where the server answers it.
struct Exchange {
    std::string path;
    Call call;
};

template <class T>
Task<> Ignored(Task<T> task) {
    co_await task;
}

/// For the calls that are documented to throw on a failure or a reply that they cannot read.
template <class T>
Task<> Throwing(Task<T> task) {
    try {
        co_await task;
    } catch (const std::runtime_error&) {
    }
}

Ref<AuthRestAPI> Auth(const Caller& caller) {
    return caller.api->GetObject().GetOrAdd<AuthRestAPI>();
}

/// The server's address without a path, from the address of one of its paths.
std::string Origin(const std::string& url) {
    return url.substr(0, url.find('/', std::strlen("http://")));
}

std::unique_ptr<FractalRestApi> Fractal(const std::string& url) {
    return std::make_unique<FractalRestApi>(Origin(url) + "/", Origin(url) + "/", "client",
                                            std::vector<std::string>{"scope"});
}

std::unique_ptr<GameAnalyticsAPI> Analytics(const std::string& url) {
    return std::make_unique<GameAnalyticsAPI>(GameAnalyticsAccount{Origin(url), "game", "secret"}, CancellationToken());
}

/// Keeps a client of its own alive for as long as its call runs.
template <class Client, class Start>
Task<> With(Client client, Start start) {
    co_await start(client);
}

const std::vector<Exchange>& OtherExchanges() {
    static const std::vector<Exchange> all = {
        {"/auth/v4/nonce", [](Caller& c, const std::string& url) { return Ignored(Auth(c)->Nonce(url, "key")); }},
        {"/auth/v4/sign-in",
         [](Caller& c, const std::string& url) {
             return Ignored(Auth(c)->SignInWallet(url, "signature", "Phantom", "verifier", "key"));
         }},
        {"/auth/v4/sign-in/ghost",
         [](Caller& c, const std::string& url) {
             return Ignored(Auth(c)->SignInGhost(url, "verifier", "signature", "Ghost", "ghost"));
         }},
        {"/player/v1/login", [](Caller& c, const std::string& url) { return Ignored(Auth(c)->PlayerLogin(url)); }},
        {"/game-client-config/v1/client-configs",
         [](Caller&, const std::string&) {
             return With(std::make_unique<RemoteConfigRestAPI>(*ServiceLocator::Get<EnvironmentSettingsProvider>()),
                         [](auto& api) { return Ignored(api->GetAllConfigs()); });
         }},
        {"/game-client-config/v1/min-version",
         [](Caller&, const std::string&) { return Ignored(VersionVerifier::IsVersionValid()); }},
        {"/payment/v1/get-payment",
         [](Caller&, const std::string&) {
             return Ignored(PaymentRestAPI::GetPayment("playfab", "key", "token", "arena_01"));
         }},
        {"/chain",
         [](Caller&, const std::string& url) { return Throwing(TandorNFTRestAPI::GetNFTImageURLFromTheChain(url)); }},
        {"/v2/game/init",
         [](Caller&, const std::string& url) {
             return With(Analytics(url), [](auto& api) { return Ignored(api->Initialize()); });
         }},
        {"/v2/game/events",
         [](Caller&, const std::string& url) {
             return With(Analytics(url),
                         [](auto& api) { return Ignored(api->SendEvents({Json::Object({{"category", "design"}})})); });
         }},
        {"/auth/signin_v2/authorize",
         [](Caller&, const std::string& url) {
             return With(Fractal(url), [](auto& api) { return Throwing(api->GetAuthUrlAsync()); });
         }},
        {"/auth/signin_v2/token",
         [](Caller&, const std::string& url) {
             return With(Fractal(url), [](auto& api) { return Ignored(api->GetAuthResultAsync()); });
         }},
        {"/auth/signin_v2/refresh",
         [](Caller&, const std::string& url) {
             return With(Fractal(url), [](auto& api) { return Throwing(api->TryRefreshSession("refresh")); });
         }},
        {"/sdk/v1/wallet/info",
         [](Caller&, const std::string& url) {
             return With(Fractal(url), [](auto& api) { return Throwing(api->GetUserInfoAsync("bearer")); });
         }},
    };
    return all;
}

/// Every exchange: the backend's operations, and then the others.
std::vector<Exchange> AllExchanges(const Caller& caller) {
    std::vector<Exchange> all;
    for (const Operation& operation : BackendOperations()) {
        all.push_back({"/" + caller.Fill(Split(operation.methodAndPath, ' ').back()),
                       [&operation](Caller& c, const std::string&) { return Ignored(operation.call(c)); }});
    }
    const std::vector<Exchange>& others = OtherExchanges();
    all.insert(all.end(), others.begin(), others.end());
    return all;
}

/// Clients with a server that answers as it is told.
class Rig {
public:
    Rig() {
        ServiceLocator::Register(std::make_shared<EnvironmentSettingsProvider>())
            ->SetEnvironment({.Environment = EnvironmentKind::DEV, .ApiUrl = _server.Url("/")});
        const Ref<Object> object = Object::Create("Backend");
        object->Add<BalancingManager>();
        _caller = {.api = object->Add<RestApiServicesManager>(), .matchmaking = object->Add<MatchmakingRestAPI>()};
    }

    std::size_t ExchangeCount() const { return AllExchanges(_caller).size(); }

    void Answer(std::size_t index, std::string reply) {
        Caller caller = _caller;
        const Exchange exchange = AllExchanges(caller).at(index);
        _server.On(exchange.path, {std::move(reply)});

        const Task<> outcome = exchange.call(caller, _server.Url(exchange.path));
        while (!outcome.IsDone()) {
            Http::WaitForReplies(0.01);
            _engine.Step();
        }
        outcome.Result();
    }

private:
    ManualClock _clock;
    ScriptedServer _server;
    Engine _engine{{.clock = &_clock}};
    Caller _caller;
};

/// A sign-in stores its session, which must not land in the user's own profile.
void KeepTheProfileAside() {
    std::string folder = (std::filesystem::temp_directory_path() / "backend-replies-XXXXXX").string();
    if (!mkdtemp(folder.data())) std::abort();
    setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (folder + "/cache").c_str(), 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // An inventory could name a mask on another machine.
    if (text.empty() || Contains(text, "://")) return -1;

    static const LogListener noExceptions([](LogLevel level, const std::string&) {
        if (level == LogLevel::Exception) std::abort();
    });
    Log::SetConsoleLevel(LogLevel::Exception);

    // Never freed, because the statics that it stands on may go first.
    static auto& rig = *new std::optional<Rig>;
    static int inputs = 0;
    if (inputs == 0) KeepTheProfileAside();
    if (inputs++ % INPUTS_PER_SERVER == 0) rig.emplace();

    const bool isData = data[0] % 2 == 0;
    const std::string rest = text.substr(1);
    rig->Answer(data[0] / 2 % rig->ExchangeCount(), isData ? R"({"errorCode":0,"data":)" + rest + "}" : rest);
    return 0;
}
