#include "platform/desktop/window.h"

#include <filesystem>
#include <stdexcept>

#include "platform/desktop/key_map.h"
#include "platform/desktop/muted_stderr.h"

namespace frelbix {
namespace {

// Leaves room for the title bar and the desktop's own panels.
constexpr float kShareOfScreen = 0.92f;
constexpr int kSmallestSide = 200;
constexpr int kFramesBeforeDozing = 45;
// Shorter than the longest frame that the engine counts in full, so that game time keeps pace.
constexpr int kDozeMilliseconds = 80;
constexpr PixelSize kIconSize{128, 128};

// Without one, OpenGL would be emulated, which is far slower and larger than drawing in software.
bool HasGpu() {
    std::error_code error;
    const auto exists = [&](const char* device) { return std::filesystem::exists(device, error); };
    return exists("/dev/dri/renderD128") || exists("/dev/nvidiactl") || exists("/dev/dxg");
}

void StartVideo() {
    const MutedStderr muted;
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Left to itself, SDL falls back on a driver that shows nothing.
    const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
    const bool invisible = (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
    if (!started || invisible) throw std::runtime_error("there is no display to open a window on");
}

Vec2 SizeThatFitsScreen(Vec2 canvas) {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return canvas;
    const float fit = std::min(float(screen.w) / canvas.x, float(screen.h) / canvas.y);
    return fit >= 1 ? canvas : canvas * fit * kShareOfScreen;
}

std::optional<PointerButton> ButtonOf(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return PointerButton::Left;
    if (button == SDL_BUTTON_RIGHT) return PointerButton::Right;
    if (button == SDL_BUTTON_MIDDLE) return PointerButton::Middle;
    return std::nullopt;
}

}  // namespace

Window::Window(std::shared_ptr<const Resources> resources, Vec2 canvasSize, bool forceSoftware)
    : drawings(std::move(resources)), software(forceSoftware || !HasGpu()), canvas(canvasSize) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    StartVideo();

    const Vec2 size = SizeThatFitsScreen(canvas);
    window.reset(SDL_CreateWindow("Frelbix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                  static_cast<int>(size.y), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window.get(), kSmallestSide, kSmallestSide);
    if (const SurfacePtr icon = drawings.Rasterise("app/icon", drawings.SizeOf("app/icon"), kIconSize)) {
        SDL_SetWindowIcon(window.get(), icon.get());
    }

    if (!software) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED));
    software = !renderer;
}

Window::~Window() {
    painter.reset();
    renderer.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PreparePainter() {
    if (painter) return true;
    // Straight onto the window's own pixels, so that only the changed ones need to be sent.
    SDL_Surface* const surface = software ? SDL_GetWindowSurface(window.get()) : nullptr;
    if (surface) renderer.reset(SDL_CreateSoftwareRenderer(surface));
    if (renderer) painter.emplace(Painter::Target{renderer.get(), surface}, drawings, fonts);
    return painter.has_value();
}

void Window::Present(const DrawList& frame, Vec2 canvasSize) {
    canvas = canvasSize;
    if (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED || !PreparePainter()) return;
    const std::vector<SDL_Rect> drawn = painter->Paint(frame, canvas);
    if (drawn.empty()) return;
    stillFrames = 0;
    if (software) {
        SDL_UpdateWindowSurfaceRects(window.get(), drawn.data(), static_cast<int>(drawn.size()));
    } else {
        SDL_RenderPresent(renderer.get());
    }
}

std::vector<InputEvent> Window::PollEvents() {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, events);
    if (!events.empty()) stillFrames = 0;
    return events;
}

void Window::DozeIfStill() {
    stillFrames = std::min(stillFrames + 1, kFramesBeforeDozing);
    if (stillFrames == kFramesBeforeDozing) SDL_WaitEventTimeout(nullptr, kDozeMilliseconds);
}

// Events come in window units, which on a dense screen are not pixels; the letterbox has the same shape in both.
PointerMoved Window::PointerAt(int x, int y) const {
    PixelSize size;
    SDL_GetWindowSize(window.get(), &size.width, &size.height);
    return {Letterbox(canvas, size).ToCanvas(Vec2(x, y) + 0.5f)};
}

void Window::Handle(const SDL_Event& event, std::vector<InputEvent>& events) {
    switch (event.type) {
        case SDL_QUIT: closeRequested = true; break;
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
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Every raster is of the wrong size now, and the window's pixels are about to be replaced.
            painter.reset();
            if (software) renderer.reset();
            break;
    }
}

}  // namespace frelbix
