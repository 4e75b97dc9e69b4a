// The first byte picks an operation of the backend client, and the rest is the reply that it gets over loopback, or
// the data of a successful one. Whatever that is, the operation must answer its caller and throw nothing.

#include <cstdlib>

#include "client/app/service_locator.h"
#include "client/app/settings/environment_settings_provider.h"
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

/// A backend client with a server that answers as it is told.
class Rig {
public:
    Rig() {
        ServiceLocator::Register(std::make_shared<EnvironmentSettingsProvider>())
            ->SetEnvironment({.Environment = EnvironmentKind::DEV, .ApiUrl = _server.Url("/")});
        const Ref<Object> object = Object::Create("Backend");
        object->Add<BalancingManager>();
        _caller = {.api = object->Add<RestApiServicesManager>(), .matchmaking = object->Add<MatchmakingRestAPI>()};
    }

    void Answer(const Operation& operation, std::string reply) {
        Caller caller = _caller;
        _server.On("/" + caller.Fill(Split(operation.methodAndPath, ' ').back()), {std::move(reply)});

        const Task<std::string> outcome = operation.call(caller);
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
    if (inputs++ % INPUTS_PER_SERVER == 0) rig.emplace();

    const std::vector<Operation>& operations = BackendOperations();
    const bool isData = data[0] % 2 == 0;
    const std::string rest = text.substr(1);
    rig->Answer(operations[data[0] / 2 % operations.size()], isData ? R"({"errorCode":0,"data":)" + rest + "}" : rest);
    return 0;
}
