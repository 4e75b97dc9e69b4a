/*
 * Queues messages and plays them singly on one strip. ShowNext starts the front message and sets
 * the showing flag; the end of the clip calls MessageShowed, which clears the flag and starts the
 * next.
 */
#include "client/competition_view/deck_builder/deck_builder_message_log.h"

namespace tandor {

void DeckBuilderMessageObject::Init(const DeckBuilderMessageDTO& message) {
    textField->SetText(message.Text);
    textField->color = icon->color = message.Color;
    background->color = message.BgColor;
}

void DeckBuilderMessageLog::ShowMessage(const std::vector<DeckBuilderMessageDTO>& messages) {
    _messages.insert(_messages.end(), messages.begin(), messages.end());
    ShowNext();
}

void DeckBuilderMessageLog::ShowNext() {
    // While a message is playing, new ones just wait in the queue.
    if (_isShowing || _messages.empty()) return;
    _isShowing = true;
    messageObject->Init(_messages.front());
    messageObject->SetActive(true);
    _messages.pop_front();
    animator->SetTrigger(SHOW_TRIGGER);
}

void DeckBuilderMessageLog::MessageShowed() {
    _isShowing = false;
    messageObject->SetActive(false);
    ShowNext();
}

/// A clip that is cut short never reports its end, which would silence the strip for good.
void DeckBuilderMessageLog::OnDisable() {
    // The queue must be emptied first, since MessageShowed would otherwise start the next message.
    _messages.clear();
    MessageShowed();
}

}  // namespace tandor
