#pragma once

#include "client/accounts/players/player_data.h"
#include "client/screens/buttons/basic_button.h"
#include "client/screens/widgets/remote_raw_image.h"

namespace tandor {

/// One mask's tile. A press highlights it, and its own button confirms the choice.
class MaskSelectionMaskButton : public BasicButton {
public:
    enum class Look { Loading, Normal, Highlighted, Selected, Error, Disabled };

    /// A part of the tile, and the looks in which it shows.
    struct LookPart {
        Ref<Object> object;
        std::vector<Look> looks;
    };

    using SelectedCallback = Callback<MaskSelectionMaskButton&, const std::string&>;

    Ref<RemoteRawImage> maskTexture;
    std::vector<LookPart> parts;

    const std::string& MaskName() const { return _maskName; }
    /// A slot of the page that has no mask to show.
    bool IsEmpty() const { return _emptyMask; }

    /// A mask that is the chosen one, or the only one, confirms itself once its picture is there.
    Task<> SetMask(PlayerMask mask, bool isSelected, SelectedCallback onMaskSelected,
                   Callback<const std::string&> onMaskPreselected, bool playerOnlyHasOneMask);
    void SetEmptyMask();
    void UnselectMask();
    void ConfirmMaskSelection();
    void TogglePresselection(bool preselected);
    void OnPressMaskToPreselect();
    void SetTrigger(Look look);

    void OnPointerEnter(const ui::PointerEvent& event) override;
    void OnPointerExit(const ui::PointerEvent& event) override;

private:
    bool ReactsToHover() const { return !_maskIsSelected && !_emptyMask && !_maskIsPreselected; }

    std::string _maskName;
    bool _maskIsSelected = false;
    bool _maskIsPreselected = false;
    bool _emptyMask = false;
    bool _confirmsWhenLoaded = false;
    /// The look while it is neither highlighted nor chosen, which follows its picture.
    Look _restingLook = Look::Loading;
    SelectedCallback _onMaskSelected;
    Callback<const std::string&> _onMaskPreselected;
};

/// What the player reads: the built-in mask has only an identifier for a name.
std::string ShownNameOf(const PlayerMask& mask);

}  // namespace tandor
