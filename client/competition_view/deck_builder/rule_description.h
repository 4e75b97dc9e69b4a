#pragma once

#include "client/competition/deck_rules.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// One row in the list of deck rules.
class RuleDescription : public Component {
public:
    Ref<ui::Label> description;

    void SetDescription(const IDeckRule& rule) { description->SetText(rule.RuleTitle()); }
};

}  // namespace tandor
