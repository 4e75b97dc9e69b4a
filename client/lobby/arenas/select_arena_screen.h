#pragma once

#include <string>
#include <vector>

#include "client/lobby/arenas/arena_button.h"
#include "client/screens/ui_screen.h"

namespace tandor {

/// Lists the arenas of the chosen game mode. Picking one leads on to the choice of a deck.
class SelectArenaScreen : public UIScreen<> {
public:
    /// Builds one `ArenaButton`.
    Template arenaItemTemplate;
    Ref<Object> arenasRoot;

    void GoBackTriggered() { CloseScreen(); }
    void OnGoToHome();
    void ShowHowToPlay();
    void ContinueButtonTriggered();
    /// A card's notice: the card has selected its arena already.
    void ArenaItemSelected(const std::string& arenaId);

protected:
    Task<> Initialize() override;

private:
    void ShowArenaItems();

    /// The cards shown now.
    std::vector<Ref<ArenaButton>> _arenas;
};

void BuildLayout(SelectArenaScreen& screen);

}  // namespace tandor
