/*
 * Brings a journey to the menu, sets a sandbox account as the current wallet and then waits for
 * the login and the decks. Await and AnswerOf turn tasks and callbacks into plain return values by
 * running the driver until the result is there.
 */
#pragma once

#include "client/app/account/custodial_wallet_services_manager.h"
#include "client/app/service_locator.h"
#include "client/backend/be_services_manager.h"
#include "client/competition/decks_service.h"
#include "tests/support/journey.h"

namespace tandor::test {

/// For the services behind the screens: it takes a session straight from the sandbox and loads the player's data.
class SignedInJourney : public Journey {
protected:
    static Ref<BEServicesManager> Backend() { return ServiceLocator::Get<BEServicesManager>(); }

    void StartAs(const SandboxPlayer& account) {
        StartToMenu();
        SignInAs(account);
    }

    void SignInAs(const SandboxPlayer& account) {
        CustodialWalletServicesManager::SetCustodialWallet(
            std::make_shared<CustodialWallet>(LoginService::None, account.userId, account.walletAddress, "",
                                              account.handle, "", account.id, 0, account.entityId));
        CustodialWalletServicesManager::CustodialWallet()->SetTndToken(account.cookie);
        Await(Backend()->LoginSucceed());
        // Waited for on its own, beyond the end of the login task.
        driver.WaitUntil(DecksService::CustomDecksLoaded, "the decks");
    }

    template <class T>
    T Await(Task<T> task) {
        driver.WaitUntil([&] { return task.IsDone(); }, "a task");
        return task.Result();
    }

    /// Gives `call` a callback, and waits for what that is called with.
    template <class... Args, class Call>
    std::tuple<std::decay_t<Args>...> AnswerOf(Call call) {
        std::optional<std::tuple<std::decay_t<Args>...>> answer;
        // Declared after `answer`, so it is destroyed before the storage that the callback writes
        // to by reference.
        const Tracked listener;
        call(Callback<Args...>(listener, [&](Args... arguments) { answer.emplace(arguments...); }));
        driver.WaitUntil([&] { return answer.has_value(); }, "an answer");
        return *answer;
    }

    // Added during construction, when the base class with its sandbox already exists.
    SandboxPlayer player = sandbox.AddPlayer();
};

}  // namespace tandor::test
