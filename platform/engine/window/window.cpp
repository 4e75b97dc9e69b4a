/*
 * Holds the one window, its GL context and the settings that outlast it. Opening starts SDL's
 * video layer if needed, creates the window and context, then measures the real size and applies
 * the sleep setting again. Size, clipboard, safe area and sleep setting live in the shared state
 * rather than in the native window, so they work while none is open. Calls that reach the system
 * are skipped unless the window is on screen. Each frame, PumpEvents passes on input and Present
 * shows what was drawn.
 */
#include "platform/engine/window/window.h"

#include <memory>
#include <stdexcept>
#include <string_view>

#include <SDL.h>

#include "platform/base/run_local.h"
#include "platform/engine/input/input.h"
#include "platform/engine/render/gl/gl.h"
#include "platform/engine/render/picture.h"
#include "platform/engine/window/sdl_events.h"

namespace tandor {
namespace {

constexpr int MIN_WIDTH = 640;
constexpr int MIN_HEIGHT = 360;

template <auto Free>
struct FreeWith {
    void operator()(auto* pointer) const { Free(pointer); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// The video layer is left running for the life of the process: graphics drivers leak when they are unloaded.
void StartVideo(Window::Kind kind) {
    // The hints below are read at start-up, so the first window opened settles the video driver
    // for later ones too.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;

    // Touches and the mouse are told apart, so a touch may not imitate the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    if (kind == Window::Kind::Offscreen) {
        // Override priority wins over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would otherwise turn an interrupt into a quit event, and events are not polled for
        // an offscreen window, so the process would ignore it.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

    // These attributes take effect when a window and context are created, so they must be set
    // before that.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The window's own framebuffer asks for no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    if (SDL_GL_LoadLibrary(nullptr) != 0) Fail("OpenGL ES 3.0 is not available");
}

/// With no display the video layer falls back on a driver that shows nothing, which a player would take for a hang.
void RequireDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hint, which may also come from the environment, means that the driver was chosen on
    // purpose.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("There is no display to open a window on.");
    }
}

/// The system's side of an open window.
struct NativeWindow {
    // If a step throws, the destructor does not run, but the members already set are still
    // released.
    NativeWindow(Window::Kind windowKind, const std::string& title, int width, int height) : kind(windowKind) {
        StartVideo(kind);
        if (kind == Window::Kind::OnScreen) RequireDisplay();
        window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!window) Fail("The window could not be opened");
        SDL_SetWindowMinimumSize(window.get(), MIN_WIDTH, MIN_HEIGHT);
        context.reset(SDL_GL_CreateContext(window.get()));
        if (!context) Fail("OpenGL ES 3.0 is not available");
        gfx::gl::BeginContext();
    }
    // The body runs before the members are destroyed, so the GL context still exists here. Then
    // the cursor, the context and the window go, in that order, which is why the context is
    // declared after the window.
    ~NativeWindow() { gfx::gl::EndContext(); }

    Window::Kind kind;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
    Owned<SDL_Cursor, SDL_FreeCursor> cursor;
};

struct WindowState {
    std::unique_ptr<NativeWindow> native;
    int width = 1280;
    int height = 720;
    float pixelsPerPoint = 1;
    SafeInsets safeArea;
    std::string clipboard;
    bool screenMaySleep = true;
};

RunLocal<WindowState> state;

// Needs an open window; callers test IsOnScreen first or have just opened one.
SDL_Window* Handle() {
    return state->native->window.get();
}

// The window size is in points and the drawable size in pixels: 2560 pixels over 1280 points gives
// a scale of 2. A width of 0 points falls back to 1, which avoids dividing by zero.
void MeasureWindow() {
    int points = 0;
    SDL_GetWindowSize(Handle(), &points, nullptr);
    SDL_GL_GetDrawableSize(Handle(), &state->width, &state->height);
    state->pixelsPerPoint = points > 0 ? static_cast<float>(state->width) / points : 1;
}

}  // namespace

void Window::Open(Kind kind, const std::string& title) {
    // The old window must be gone before the new one is built. Assigning alone would construct the
    // new one first, and the old one's EndContext would then follow the new one's BeginContext.
    Close();
    state->native = std::make_unique<NativeWindow>(kind, title, state->width, state->height);
    // The system may grant another size than asked for. An offscreen window keeps the size already
    // stored.
    if (IsOnScreen()) MeasureWindow();
    SetScreenMaySleep(state->screenMaySleep);
}

void Window::Close() {
    state->native.reset();
}
bool Window::IsOpen() {
    return state->native != nullptr;
}
bool Window::IsOnScreen() {
    return IsOpen() && state->native->kind == Kind::OnScreen;
}
int Window::Width() {
    return state->width;
}
int Window::Height() {
    return state->height;
}
Vec2 Window::Size() {
    return {static_cast<float>(Width()), static_cast<float>(Height())};
}

void Window::Resize(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("A window needs a positive size.");
    state->width = width;
    state->height = height;
    // SDL takes points, so 2560 pixels at a scale of 2 asks for 1280. If the system settles on
    // another size, the size event corrects the stored one.
    if (IsOnScreen()) SDL_SetWindowSize(Handle(), width / state->pixelsPerPoint, height / state->pixelsPerPoint);
}

SafeInsets Window::SafeArea() {
    return state->safeArea;
}
void Window::SetSafeArea(SafeInsets insets) {
    state->safeArea = insets;
}

void Window::SetCursor(const gfx::Picture& picture, Vec2 hotspot) {
    if (!IsOnScreen()) return;

    Owned<SDL_Cursor, SDL_FreeCursor> cursor;
    if (!picture.Empty()) {
        // The surface uses these pixels without copying them, so the copy is declared first and
        // outlives it. The cursor takes its own copy.
        gfx::Picture pixels = picture;
        Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
            pixels.Pixels().data(), pixels.Width(), pixels.Height(), 32, pixels.Width() * 4, SDL_PIXELFORMAT_RGBA32));
        cursor.reset(SDL_CreateColorCursor(surface.get(), static_cast<int>(hotspot.x), static_cast<int>(hotspot.y)));
    }
    // The new cursor is made current before the move frees the old one, so the cursor in use is
    // not the one destroyed. If creation failed, the system's arrow is shown.
    SDL_SetCursor(cursor ? cursor.get() : SDL_GetDefaultCursor());
    state->native->cursor = std::move(cursor);
}

std::string Window::Clipboard() {
    if (!IsOnScreen()) return state->clipboard;
    // SDL allocates the returned text, so it must be freed with SDL's own function.
    Owned<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& text) {
    // Stored in both cases, so the text can still be read here after the window closes.
    state->clipboard = text;
    if (IsOnScreen()) SDL_SetClipboardText(text.c_str());
}

void Window::SetTextEntry(bool active) {
    if (!IsOnScreen() || !SDL_HasScreenKeyboardSupport()) return;
    active ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::SetScreenMaySleep(bool maySleep) {
    // Remembered even while no window is open; Open applies it.
    state->screenMaySleep = maySleep;
    if (IsOnScreen()) maySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void Window::SetVerticalSync(bool enabled) {
    if (IsOnScreen()) SDL_GL_SetSwapInterval(enabled ? 1 : 0);
}

std::vector<WindowNotice> Window::PumpEvents() {
    std::vector<WindowNotice> notices;
    if (!IsOnScreen()) return notices;

    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Measured before the conversion below, so that positions in this and later events use the
        // new size and scale.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) MeasureWindow();
        if (auto input = ToInputEvent(event, Size(), state->pixelsPerPoint)) Input::Push(std::move(*input));
        if (auto notice = ToWindowNotice(event)) notices.push_back(*notice);
    }
    return notices;
}

void Window::Present() {
    if (IsOnScreen()) SDL_GL_SwapWindow(Handle());
}

}  // namespace tandor

#if __has_feature(address_sanitizer)
// The system's message bus library leaks a message when the video layer finds no bus to talk to.
extern "C" const char* __lsan_default_suppressions() {
    // The leak checker looks this function up by name and skips leaks whose call stack matches the
    // pattern.
    return "leak:libdbus-1.so\n";
}
#endif
