#pragma once

#include <gmock/gmock.h>

#include "platform/engine/ui/ui.h"
#include "tests/support/driver.h"

namespace tandor::test {

/// An engine with an empty canvas of 1920 by 1080 units, and a driver to play it.
class UiTest : public testing::Test {
protected:
    explicit UiTest(DisplayMode display = Driver::Display()) : engine({.display = display, .clock = &clock}) {}

    ManualClock clock;
    Engine engine;
    Driver driver{clock};
    ui::Node<ui::Canvas> canvas = Object::Create("Canvas")->Add<ui::Canvas>();
};

}  // namespace tandor::test
