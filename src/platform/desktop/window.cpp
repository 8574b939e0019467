#include "platform/desktop/window.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/desktop/key_map.h"
#include "platform/desktop/little_step.h"
#include "platform/desktop/window_path.h"
#include "platform/log.h"

namespace frelbix {
namespace {

constexpr int kSmallestSide = 200;
constexpr Uint32 kFilled = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED;
constexpr int kFramesBeforeDozing = 45;
// Shorter than the longest frame that the engine counts in full, so that game time keeps pace.
constexpr int kDozeMilliseconds = 80;
// A pulse, a fade or a drift of up to a canvas unit a frame looks as smooth at about 20 frames a second, counting the
// frame's own work; a faster motion steps further from one of those frames to the next, and wakes the window.
constexpr int kLittleChangeDozeMilliseconds = 45;
// Where a pulse slows down, as it turns, a longer doze steps its colours no further than its quickest part does in the
// shortest one: the hint's light, at about 20 frames a second, steps by some 20 of 255.
constexpr int kColourStepWorthDrawing = 16;
constexpr int kLongestLittleChangeDoze = 80;
constexpr float kMostDozeGrowth = 1.5f;
// A pulse can hold one colour and place for a frame or two, and is still going on.
constexpr int kFramesThatALittleChangeHolds = 3;
constexpr PixelSize kIconSize{128, 128};
// One for each thread that helps draw a heavy frame, which write a new screen's texts beside the main thread.
constexpr int kFontHelpers = 3;

std::vector<SDL_Rect> UsableAreas() {
    std::vector<SDL_Rect> areas(std::max(0, SDL_GetNumVideoDisplays()));
    for (int index = 0; index < std::ssize(areas); ++index) SDL_GetDisplayUsableBounds(index, &areas[index]);
    return areas;
}

// Where it was left, unless that screen is gone; else as large as fits the first screen.
WindowPlacement OpeningPlacement(Vec2 canvas, const std::optional<WindowPlacement>& saved) {
    const std::vector<SDL_Rect> areas = UsableAreas();
    if (saved && IsReachable(saved->frame, areas.data(), std::ssize(areas))) {
        return {FittedInto(saved->frame, areas.data(), std::ssize(areas)), saved->maximised};
    }
    const SDL_Rect usable = areas.empty() ? SDL_Rect{0, 0, int(canvas.x), int(canvas.y)} : areas.front();
    return {FirstPlacement(canvas, usable), false};
}

// The next doze, from the step that the last one let a little change take. Anything that moves keeps the shortest: in a
// longer one, a drift that speeds up could step far enough to wake the window.
int NextDoze(int milliseconds, DamageTracker::Step step) {
    if (step.pixels > 0) return kLittleChangeDozeMilliseconds;
    const float scale = std::min(kMostDozeGrowth, float(kColourStepWorthDrawing) / float(std::max(step.colour, 1)));
    return std::clamp(int(float(milliseconds) * scale), kLittleChangeDozeMilliseconds, kLongestLittleChangeDoze);
}

std::optional<PointerButton> ButtonOf(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return PointerButton::Left;
    if (button == SDL_BUTTON_RIGHT) return PointerButton::Right;
    if (button == SDL_BUTTON_MIDDLE) return PointerButton::Middle;
    return std::nullopt;
}

}  // namespace

Window::Window(std::shared_ptr<const Resources> resources, Setup setup)
    : drawings(std::move(resources), std::make_shared<const KeptRasters>(setup.rasterFolder)),
      fonts(kFontHelpers),
      software(setup.forceSoftware || !HasGpu()),
      canvas(setup.canvas),
      placementFile(std::move(setup.placementFile)),
      placementKind(std::move(setup.placementKind)),
      littleChangeDoze(kLittleChangeDozeMilliseconds) {
    // Made while the display is being reached, which takes several times as long.
    std::future<ScannedSurface> icon = drawings.RasteriseAside("app/icon", drawings.SizeOf("app/icon"), kIconSize);
    StartWindowVideo();
    if (setup.beforeOpening) setup.beforeOpening();

    const bool keepsPlacement = !placementFile.empty();
    placement = OpeningPlacement(canvas, keepsPlacement ? LoadPlacement(placementFile, placementKind) : std::nullopt);
    const SDL_Rect& frame = placement.frame;
    window.reset(
        SDL_CreateWindow(setup.title.c_str(), frame.x, frame.y, frame.w, frame.h, WindowFlags(placement.maximised)));
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window.get(), kSmallestSide, kSmallestSide);
    if (const ScannedSurface drawn = icon.get(); drawn.surface) SDL_SetWindowIcon(window.get(), drawn.surface.get());
    SDL_ShowWindow(window.get());
    if (!software) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    software = !renderer;
}

Window::~Window() {
    SavePlacement();
    if (painter) painter->Close();
    painter.reset();
    renderer.reset();
    sharedFrame.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PreparePainter() {
    if (painter) return true;
    // Straight onto the window's own pixels, so that only the changed ones need to be sent.
    if (software && !sharedFrame) sharedFrame = SharedFrame::Open(window.get());
    SDL_Surface* const surface = sharedFrame ? &sharedFrame->Surface()
                                 : software  ? SDL_GetWindowSurface(window.get())
                                             : nullptr;
    if (surface) renderer.reset(SDL_CreateSoftwareRenderer(surface));
    if (!renderer) return false;
    // The server may still be copying the last frame out of the pixels that this one changes.
    const auto settle = [frame = sharedFrame.get()] { frame->Settle(); };
    painter.emplace(Painter::Target{renderer.get(), surface, false, sharedFrame ? settle : std::function<void()>{}},
                    drawings, fonts);
    // Once, for the figures measured in a window to name.
    if (!hasNamedPath)
        Log::Info("[Window] Drawing onto the {}", DrawingPath(window.get(), renderer.get(), bool(sharedFrame)));
    hasNamedPath = true;
    return true;
}

void Window::Present(const DrawList& frame, Vec2 canvasSize) {
    canvas = canvasSize;
    drewLastFrame = false;
    if (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED || !PreparePainter()) return;
    const bool takesTime = std::exchange(takesTimeForNext, false);
    if (takesTime) painter->TakeTimeForNextFrame();
    const std::vector<SDL_Rect> drawn = painter->Paint(frame, canvas);
    // They wrote that screen's texts, and none after it takes the time.
    if (takesTime) fonts.LetHelpersGo();
    const std::optional<DamageTracker::Step> step = painter->LongestStep();
    const bool isDozing = stillFrames == kFramesBeforeDozing;
    const bool isLittle = !drawn.empty() && step && IsLittleStep(step->pixels, isDozing, PixelsPerUnit());
    framesSinceLittleChange = isLittle ? 0 : std::min(framesSinceLittleChange + 1, kFramesThatALittleChangeHolds);
    if (drawn.empty()) return;
    drewLastFrame = true;
    littleChangeDoze = isLittle && isDozing ? NextDoze(littleChangeDoze, *step) : kLittleChangeDozeMilliseconds;
    if (!isLittle) stillFrames = 0;
    if (software && sharedFrame) {
        sharedFrame->Send(drawn);
    } else if (software) {
        SDL_UpdateWindowSurfaceRects(window.get(), drawn.data(), static_cast<int>(drawn.size()));
    } else {
        SDL_RenderPresent(renderer.get());
    }
}

float Window::PixelsPerUnit() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer.get(), &size.width, &size.height);
    return Letterbox(canvas, size).scale;
}

std::vector<InputEvent> Window::PollEvents() {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, events);
    if (!events.empty()) stillFrames = 0;
    return events;
}

void Window::DozeIfStill() {
    stillFrames = std::min(stillFrames + 1, kFramesBeforeDozing);
    if (stillFrames < kFramesBeforeDozing) return;
    const bool isChanging = framesSinceLittleChange < kFramesThatALittleChangeHolds;
    SDL_WaitEventTimeout(nullptr, isChanging ? littleChangeDoze : kDozeMilliseconds);
}

bool Window::WaitForEvent(std::chrono::steady_clock::time_point until) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    const auto longest = std::chrono::milliseconds(std::numeric_limits<int>::max());
    return SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(left, longest).count())) == 1;
}

// Events come in window units, which on a dense screen are not pixels; the letterbox has the same shape in both.
PointerMoved Window::PointerAt(int x, int y) const {
    PixelSize size;
    SDL_GetWindowSize(window.get(), &size.width, &size.height);
    return {Letterbox(canvas, size).ToCanvas(Vec2(x, y) + 0.5f)};
}

void Window::Handle(const SDL_Event& event, std::vector<InputEvent>& events) {
    switch (event.type) {
        case SDL_QUIT: events.push_back(CloseRequested{}); break;
        case SDL_WINDOWEVENT: Handle(event.window, events); break;
        case SDL_RENDER_DEVICE_RESET: painter.reset(); break;
        case SDL_MOUSEMOTION: events.push_back(PointerAt(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: events.push_back(WheelTurned{event.wheel.preciseY}); break;
        case SDL_TEXTINPUT: events.push_back(TextTyped{event.text.text}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto button = ButtonOf(event.button.button)) {
                events.push_back(PointerAt(event.button.x, event.button.y));
                events.push_back(ButtonChanged{*button, event.type == SDL_MOUSEBUTTONDOWN});
            }
            break;
        case SDL_KEYDOWN:
            if (IsFullScreenToggle(event.key)) {
                if (!event.key.repeat) ToggleFullScreen();
                break;
            }
            [[fallthrough]];
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym.sym)) {
                events.push_back(KeyChanged{*key, event.type == SDL_KEYDOWN});
            }
            break;
    }
}

void Window::Handle(const SDL_WindowEvent& event, std::vector<InputEvent>& events) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: events.push_back(FocusChanged{true}); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: events.push_back(FocusChanged{false}); break;
        case SDL_WINDOWEVENT_EXPOSED:
            if (painter) painter->Invalidate();
            break;
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: NoteFrame(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            NoteFrame();
            // Every raster is of the wrong size now, and the window's pixels are about to be replaced.
            painter.reset();
            if (software) renderer.reset();
            sharedFrame.reset();
            break;
    }
}

// The game has no use for either key, and Alt+Enter must not also end a field's edit.
bool Window::IsFullScreenToggle(const SDL_KeyboardEvent& event) const {
    const SDL_Keycode code = event.keysym.sym;
    return code == SDLK_F11 || ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && (event.keysym.mod & KMOD_ALT));
}

// Fills the screen without changing its mode, and gives the window back as it was.
void Window::ToggleFullScreen() {
    const bool isFull = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window.get(), isFull ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning("[Window] Cannot {} full screen: {}", isFull ? "leave" : "enter", SDL_GetError());
    }
}

// Only a window that is neither maximised nor full-screen has a frame worth opening at.
void Window::NoteFrame() {
    const Uint32 flags = SDL_GetWindowFlags(window.get());
    if (!(flags & SDL_WINDOW_FULLSCREEN_DESKTOP)) placement.maximised = flags & SDL_WINDOW_MAXIMIZED;
    if (flags & (kFilled | SDL_WINDOW_MINIMIZED)) return;
    SDL_Rect& frame = placement.frame;
    SDL_GetWindowPosition(window.get(), &frame.x, &frame.y);
    SDL_GetWindowSize(window.get(), &frame.w, &frame.h);
    // The position is the inside's, but a window is placed by its outside: without this it would creep down a title
    // bar's height at every start.
    int top = 0, left = 0;
    if (SDL_GetWindowBordersSize(window.get(), &top, &left, nullptr, nullptr) == 0) {
        frame.x -= left;
        frame.y -= top;
    }
}

void Window::SavePlacement() const {
    if (placementFile.empty()) return;
    try {
        frelbix::SavePlacement(placementFile, placementKind, placement);
    } catch (const std::exception& error) {
        Log::Warning("[Window] The window's place is not kept for next time: {}", error.what());
    }
}

}  // namespace frelbix
