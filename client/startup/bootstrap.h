#pragma once

#include <vector>

#include "platform/engine/objects/object.h"

namespace tandor {

class AddressableManager;
class AnalyticsManager;
class BEServicesManager;
class BETournamentManager;
class EnvironmentSettingsProvider;
class GameManager;
class InactivityReloginHandler;
class InternetChecker;
class MatchmakingService;
class PhotonRegionsHandler;
class PaymentService;
class PhotonRoomService;
class PlayersDataManager;
class RemoteConfigService;
class ShopOffersController;
class ShopService;
class SingularSDKDeeplinksProcessor;
class TandorScreenManager;

/// The entry of the client: registers the long-lived services in their fixed order, and runs the start sequence.
class Bootstrap : public Component {
public:
    /// Activated once the internet is known to be reachable; the list in its order.
    Ref<AddressableManager> addressableManager;
    std::vector<Ref<Object>> servicesToInit;

    // These five are optional.
    Ref<Object> noInternetPopup;
    Ref<Object> webglLoader;
    Ref<Object> mobileLoader;
    Ref<TandorScreenManager> screenManager;
    Ref<InactivityReloginHandler> inactivityReloginHandler;

    // The scene's services, in the order in which they are registered.
    Ref<PlayersDataManager> playersDataManager;
    Ref<GameManager> gameManager;
    Ref<BETournamentManager> tournamentManager;
    Ref<BEServicesManager> beServicesManager;
    Ref<MatchmakingService> matchmakingService;
    Ref<PhotonRoomService> photonRoomService;
    Ref<PhotonRegionsHandler> photonRegionsHandler;
    Ref<PaymentService> paymentService;

    /// Without internet it shows `noInternetPopup` and does nothing else, so it may then be called again.
    Task<> StartApp();

    static Task<bool> IsInternetAvailable();

protected:
    void OnCreate() override { Initialize(); }
    void OnDestroy() override;

    virtual void Initialize();
    virtual Task<> InitializeServicesWhenRemoteConfigsReady();
    virtual Routine WaitGameInitializationToStartLoadingUI();

    void RegisterAllServices();
    void TryUpdateEnvironmentConfig();
    void UpdateLogsState();
    void InitializeServicesThatRequireInternet();

    Ref<RemoteConfigService> _remoteConfigService;

private:
    void RegisterSceneServices();
    void RegisterAnalyticsServices(const EnvironmentSettingsProvider& environment);
    Task<> AwakeAsync();

    Ref<EnvironmentSettingsProvider> _environmentSettingsProvider;
    Ref<InternetChecker> _internetChecker;
    std::shared_ptr<AnalyticsManager> _analyticsManager;
    std::shared_ptr<ShopService> _shopService;
    std::shared_ptr<ShopOffersController> _shopOffersController;
    std::shared_ptr<SingularSDKDeeplinksProcessor> _deeplinksProcessor;
};

}  // namespace tandor
