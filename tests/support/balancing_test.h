#pragma once

#include <gmock/gmock.h>

#include "client/content/balancing_manager.h"
#include "platform/engine/objects/object.h"
#include "tests/support/client_test.h"

namespace tandor::test {

/// For what needs the shipped cards, constants and racer attributes.
class BalancingTest : public BackendTest {
protected:
    const sim::CardData& Card(std::string_view id) const { return *balancing->GetCardDatabase()->GetCardData(id); }

    Ref<BalancingManager> balancing = Object::Create("Balancing")->Add<BalancingManager>();
};

}  // namespace tandor::test
