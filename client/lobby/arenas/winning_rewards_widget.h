#pragma once

#include <string>

#include "platform/base/text.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// Writes an amount won into a label.
class WinningRewardsWidget : public Component {
public:
    /// `{0}` is the amount.
    std::string ipTextFormat = "+{0}";
    Ref<ui::Label> ipText;

    void SetIPAmount(int amount) { ipText->SetText(Format(ipTextFormat, amount)); }
};

}  // namespace tandor
