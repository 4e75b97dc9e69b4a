#pragma once

#include <optional>

#include "client/app/databases/vexel_pod_database_settings.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

struct BackendCaches;
class ShopService;

/// Opens the next ready pod of the rarity just opened.
class ClaimNextVexelPodButton : public Component {
public:
    Ref<ui::Label> title;

    /// Hides the button unless there is a rarity, a ready pod of it, and no purchase just made.
    void Initialize(std::optional<VexelPodRarity> rarity, bool isPaymentFlow);
    void OpenNext();

protected:
    void OnCreate() override;

private:
    Ref<BackendCaches> _caches;
    Ref<ShopService> _shopService;
    std::optional<VexelPodRarity> _rarity;
};

}  // namespace tandor
