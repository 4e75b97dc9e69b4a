#pragma once

#include <deque>
#include <vector>

#include "client/competition/deck_rules.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/ui/widgets/label.h"

namespace tandor {

/// The strip on which one message of the deck builder shows.
class DeckBuilderMessageObject : public Component {
public:
    Ref<ui::Graphic> background, icon;
    Ref<ui::Label> textField;

    void Init(const DeckBuilderMessageDTO& message);
};

/// Plays the deck builder's messages one after the other.
class DeckBuilderMessageLog : public Component {
public:
    static constexpr const char* SHOW_TRIGGER = "ShowTrigger";

    Ref<Animator> animator;
    Ref<DeckBuilderMessageObject> messageObject;

    void ShowMessage(const std::vector<DeckBuilderMessageDTO>& messages);

    /// The strip's clip calls this at its end.
    void MessageShowed();

protected:
    void OnDisable() override;

private:
    void ShowNext();

    std::deque<DeckBuilderMessageDTO> _messages;
    bool _isShowing = false;
};

}  // namespace tandor
