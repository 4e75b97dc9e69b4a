/*
 * Builds the login screen's widgets: moving art behind, and on the right a column with logo,
 * message, provider buttons and links. BuildLayout stores in the LoginScreen the widgets that the
 * screen changes later, so it has to run before they are used. The Firebase, Fractal and Phantom
 * buttons carry a LoginButton, whose click calls back into the screen; Apple is a plain button
 * tied straight to the screen's handler.
 */
#include "client/accounts/auth_and_payment_service.h"
#include "client/accounts_view/login/login_button.h"
#include "client/accounts_view/login/login_screen.h"
#include "client/kit/kit.h"
#include "platform/engine/animation/tweens.h"

namespace tandor {
namespace {

constexpr float SIDE_WIDTH = 680;
constexpr float SIDE_MARGIN = 72;

void AddKeyArt(ui::Parent screen) {
    kit::Backdrop(screen);
    kit::Picture(screen, ui::Sprite::Load("art/ui/login/track.svg"), ui::Fit::Cover).Fill().Named("Track");

    // The third inset, 680 + 72 = 752, leaves room for the column that BuildLayout anchors on the
    // right.
    const auto stage = ui::AddBox(screen, "Racers").Fill({0, 24, SIDE_WIDTH + SIDE_MARGIN, 24});
    const auto hover = [&](const std::string& picture, float height, float seconds) {
        const auto racer = kit::Picture(stage, ui::Sprite::Load(picture)).Fill();
        tween::Slide(racer, {0, height}, seconds).SetEase(Ease::InOutSine).Yoyo();
    };
    // Opposite directions and different durations keep the two racers from moving in step.
    hover("art/ui/login/rival.svg", -12, 1.3f);
    hover("art/ui/login/champion.svg", 16, 1.7f);
}

Ref<Object> AddProvider(ui::Parent list, const theme::ButtonStyle& style, LoginService type,
                        Callback<Ref<IAuthAndPaymentService>> onChosen) {
    // The result is used at once for its name, so this needs a type for which FindService returns
    // a service.
    const auto service = AuthAndPaymentService::FindService(type);
    const auto button = kit::Button(list, style, service->Name()).Height(112);
    const auto login = button.With<LoginButton>();
    // Both widgets are set before Init, which writes the name and picks the sprite through them.
    login->messageTxt = button->caption;
    login->image = kit::Picture(button).Size(72).At(ui::Anchor::Left, {24, 0});
    // The screen's handlers take no argument, so they do not use the service that LoginButton
    // passes on; the screen looks it up again by type.
    login->Init(service, std::move(onChosen));
    return button.OnClick(login, &LoginButton::OnButtonClick).GetObject();
}

void AddProviders(LoginScreen& screen, ui::Parent panel) {
    kit::Text(panel, "SIGN IN WITH", theme::Caption.Centered());
    AddProvider(panel, theme::Primary, LoginService::Firebase, {screen, &LoginScreen::OnFirebaseLoginSelected});
    screen.appleButton =
        kit::SecondaryButton(panel, "Apple").OnClick(screen, &LoginScreen::OnAppleLoginSelected).GetObject();
    // A braced list is evaluated left to right, so Fractal is added before Phantom. OnCreate later
    // shows or hides the pair.
    screen.objectsToHideOnIOSProd = {
        AddProvider(panel, theme::Secondary, LoginService::Fractal, {screen, &LoginScreen::OnFractalLoginSelected}),
        AddProvider(panel, theme::Secondary, LoginService::Phantom, {screen, &LoginScreen::OnPhantomLoginSelected})};
}

void AddLinks(LoginScreen& screen, ui::Parent panel) {
    constexpr theme::ButtonStyle LINK{theme::Plain.face, theme::Caption, 56, 0, 16};
    const auto links = kit::ButtonRow(panel);
    kit::Button(links, LINK, "Terms of Service").OnClick(screen, &LoginScreen::OnButtonPressed_Terms);
    kit::Button(links, LINK, "Privacy Policy").OnClick(screen, &LoginScreen::OnButtonPressed_Policy);
}

}  // namespace

void BuildLayout(LoginScreen& screen) {
    AddKeyArt(screen);
    const auto safeArea = ui::AddBox(screen, "SafeArea").InSafeArea();
    screen.version = kit::Text(safeArea, theme::Caption).At(ui::Anchor::BottomRight, {-SIDE_MARGIN, 24});

    const auto side = kit::Column(safeArea, 0).Width(SIDE_WIDTH).At(ui::Anchor::Right, {-SIDE_MARGIN, 0});
    kit::Logo(side, 152).AlignSelf(ui::Align::Center);
    kit::Text(side, "RACE. PLAY. WRECK.", theme::Heading.Centered());
    // The fixed height keeps the panel below in place whether the message is empty or wraps.
    screen.messageTxt =
        kit::Text(side, theme::Strong.Sized(26).In(theme::Amber).Centered().Wrapped()).Named("Message").Height(88);

    const auto panel = kit::Panel(side, theme::Glass).Tint(theme::Night).Pad({40, 32, 40, 20}).Gap(24);
    AddProviders(screen, panel);
    AddLinks(screen, panel);
}

}  // namespace tandor
