#pragma once

#include "platform/base/event.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// One line of the action log, which fades in, stays a while and fades out.
class ActionLogUI : public Component {
public:
    Ref<ui::Label> text;
    /// Holds how faint the line is for its place in the stack, apart from the fade of the whole.
    Ref<ui::Group> plate;
    float timeToRemove = 3;
    float fadeInOutDuration = 0.8f;
    /// It has faded out.
    Event<ActionLogUI&> LogUIDestroyed;

    /// Starts the line's life.
    void SetLog(std::string richText);
    void SetAlpha(float value) { plate->alpha = std::max(0.0f, value); }

private:
    Routine Live();
};

void BuildLayout(ActionLogUI& line);

}  // namespace tandor
