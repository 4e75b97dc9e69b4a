#pragma once

#include "client/backend/records/race_data.h"
#include "platform/engine/ui/widgets/image.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// Shows the pod that a won race has earned, once the backend has issued it.
class RaceResultVexelPodUI : public Component {
public:
    static constexpr int MaxTriesCount = 5;

    Ref<Object> parent;
    Ref<ui::Label> raritytext;
    Ref<ui::Image> podIcon;
    Ref<ui::Label> loadingText;
    Ref<Object> rewardGo;

    /// Whether a pod came. If none does, the panel hides.
    Task<bool> StartPoolingServerForRaceRewardPackage();
    void Configure(const RaceData::RaceRewardPackage& rewardPackage);
    void Hide() { parent->SetActive(false); }
};

}  // namespace tandor
