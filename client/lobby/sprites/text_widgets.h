#pragma once

#include <string>

#include "platform/base/run_local.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// Lets an event recolour a text.
class TextColoring : public Component {
public:
    Ref<ui::Label> thisText;

    void ChangeColor(Color color) { thisText->color = color; }
};

/// One colour that the whole client shares, and that is not stored.
class TextColorSaveData {
public:
    static Color& savedColor() {
        struct Slot {
            Color color = CLEAR;
        };
        static RunLocal<Slot> slot;
        return slot->color;
    }
};

/// A text that is drawn twice, once as its own shadow.
class TextWithShadow : public Component {
public:
    Ref<ui::Label> text1;
    Ref<ui::Label> text2;

    void ChangeText(const std::string& txt) {
        text2->SetText(txt);
        text1->SetText(txt);
    }
};

}  // namespace tandor
