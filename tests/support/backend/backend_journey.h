/*
 * Starts the client to its menu, adds a sandbox player and puts that player's session straight
 * into the client's wallet, with no login screen played. Tests then call the client's services,
 * wait for their tasks through the driver, and script or inspect the sandbox's side of the
 * exchange.
 */
#pragma once

#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "client/backend/rest_api_services_manager.h"
#include "tests/support/journey.h"

namespace tandor::test {

/// The running client with the session of a sandbox account, before anything of that account has been loaded.
class BackendJourney : public Journey {
protected:
    void SetUp() override {
        StartToMenu();
        player = sandbox.AddPlayer("Ann");
        TakeSessionOf(player);
    }

    // Splitting at "=" and taking the last piece searches for the bare token: "name=abc" is looked
    // for as "abc", so a log line without the cookie's name still counts.
    void TearDown() override {
        for (const std::string& secret : {Split(player.cookie, '=').back(), sandbox.Setting("RaceKeySecret")}) {
            EXPECT_EQ(log.Count(secret), 0) << "A secret has been logged.";
        }
    }

    static void TakeSessionOf(const SandboxPlayer& someone) {
        // The wallet must be set first, because Account() dereferences the current one to store
        // the token.
        CustodialWalletServicesManager::SetCustodialWallet(std::make_shared<CustodialWallet>(
            LoginService::Firebase, someone.userId, someone.walletAddress, "", "", "", someone.id));
        Account().SetTndToken(someone.cookie);
    }

    static CustodialWallet& Account() { return *CustodialWalletServicesManager::CustodialWallet(); }
    static BEServicesManager& Backend() { return *ServiceLocator::Get<BEServicesManager>(); }
    static RestApiServicesManager& Api() { return *ServiceLocator::Get<RestApiServicesManager>(); }

    template <class T>
    T Await(Task<T> task) {
        driver.WaitUntil([&task] { return task.IsDone(); }, "an answer");
        return task.Result();
    }

    /// The next request of the route succeeds with this data.
    void Script(const std::string& route, const std::string& data) {
        // The data is spliced in unquoted, so it must be JSON text itself: [1] gives
        // {"errorCode":0,"data":[1]}, and a string needs its own quotes.
        sandbox.Fail(route, Fault::Reply(200, R"({"errorCode":0,"data":)" + data + "}"));
    }

    // Needs at least one request on the route: a count of zero leaves no valid index for at().
    Exchange Last(const std::string& route) const {
        return sandbox.Requests(route).at(sandbox.CountRequests(route) - 1);
    }

    SandboxPlayer player;
};

}  // namespace tandor::test
