#pragma once

#include "client/screens/framework/screen.h"
#include "platform/engine/objects/object.h"

namespace tandor {

namespace ui {
class Canvas;
}

/// The base of every screen and popup: a canvas of its own that fills the window, shown by an appearing behaviour.
class BaseScreen : public Component, public IScreen {
public:
    ScreenState State() const override { return _state; }
    ScreenTypeId Id() const override { return _id; }
    void SetId(ScreenTypeId id) override { _id = id; }
    const ScreenContext& Context() const override { return _context; }
    Guid GetGuid() const override { return _guid; }
    void SetGuid(Guid guid) override { _guid = guid; }

    Task<> PrepareToActivate() override { return {}; }
    Task<> Initialize(ScreenContext context) override;
    Task<> Show() override;
    Task<> Hide() override;

    void SetDrawingOrder(int order) override;
    void SetActive(bool state) override { Component::SetActive(state); }

    /// Closes the very request that this screen is showing.
    void CloseScreen() override;

protected:
    /// An override of either of these calls it first.
    void OnAttach() override;
    void OnCreate() override;

    /// The start hooks run beside the animation, the others after it. A screen that is destroyed gets none of them.
    virtual Task<> OnStartShow() { return {}; }
    virtual Task<> OnShown() { return {}; }
    virtual Task<> OnStartHide() { return {}; }
    virtual Task<> OnHidden() { return {}; }

private:
    Ref<IAppearingScreenBehaviour> FindAppearingBehaviour();

    ScreenTypeId _id;
    Guid _guid;
    ScreenState _state = ScreenState::Hidden;
    ScreenContext _context;
    int _defaultSortingOrder = 0;
    Ref<ui::Canvas> _canvas;
    Ref<IAppearingScreenBehaviour> _appearingStrategy;
};

}  // namespace tandor
