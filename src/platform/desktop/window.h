#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/drawings.h"
#include "platform/desktop/font_book.h"
#include "platform/desktop/painter.h"
#include "platform/desktop/shared_frame.h"
#include "platform/desktop/window_placement.h"
#include "platform/input_event.h"

namespace frelbix {

// The game's resizable, letterboxed window. It opens where it was left, and F11 or Alt+Enter fills the screen.
class Window : public Display {
public:
    struct Setup {
        std::string title;
        Vec2 canvas;
        bool forceSoftware = false;
        // Where the window's placement is kept, and under which kind; none keeps nothing.
        std::filesystem::path placementFile;
        std::string placementKind;
        // Where pictures rasterised on one launch are kept for the next; none keeps none.
        std::filesystem::path rasterFolder;
        // Runs once the display is reached and before the window appears, which it keeps from appearing by throwing.
        std::function<void()> beforeOpening;
    };

    // Throws if there is no display.
    Window(std::shared_ptr<const Resources> resources, Setup setup);
    ~Window() override;

    std::vector<InputEvent> PollEvents();
    // While neither the picture nor the input has changed for a while, sleeps for a few frames or until an event comes.
    // A picture that only pulses or drifts by a pixel at a time counts as still, and keeps being drawn, less often.
    void DozeIfStill();
    // Sleeps until an event comes or `until`, and tells whether one came.
    bool WaitForEvent(std::chrono::steady_clock::time_point until);
    // The next frame makes whatever it can at once, however long that takes, rather than leave some for the frames
    // after it.
    void TakeTimeForNextFrame() { takesTimeForNext = true; }
    bool DrewLastFrame() const { return drewLastFrame; }
    bool IsPictureComplete() const { return painter && painter->IsComplete(); }
    // Whether the same frame again would draw nothing: the last drew nothing, and nothing of it is still being made.
    bool IsSettled() const { return !drewLastFrame && painter && painter->IsAllMade(); }

    Vec2 PictureSize(Picture picture) override { return drawings.SizeOf(picture); }
    float TextWidth(std::string_view text, Font font, float size) override { return fonts.Width(text, font, size); }
    void Present(const DrawList& frame, Vec2 canvasSize) override;
    void KeepAwake() override { SDL_DisableScreenSaver(); }
    void PrepareFont(Font font) override { fonts.OpenAhead(font); }
    void SetTitle(std::string_view title) override { SDL_SetWindowTitle(window.get(), std::string(title).c_str()); }

private:
    void Handle(const SDL_Event& event, std::vector<InputEvent>& events);
    void Handle(const SDL_WindowEvent& event, std::vector<InputEvent>& events);
    PointerMoved PointerAt(int x, int y) const;
    float PixelsPerUnit() const;
    bool PreparePainter();
    bool IsFullScreenToggle(const SDL_KeyboardEvent& event) const;
    void ToggleFullScreen();
    void NoteFrame();
    void SavePlacement() const;

    Drawings drawings;
    FontBook fonts;
    WindowPtr window;
    // The window's pixels where X shares them; else SDL's window surface holds them.
    std::unique_ptr<SharedFrame> sharedFrame;
    RendererPtr renderer;
    std::optional<Painter> painter;
    bool software;
    Vec2 canvas;
    std::filesystem::path placementFile;
    std::string placementKind;
    WindowPlacement placement;
    int stillFrames = 0;
    int framesSinceLittleChange = 0;
    int littleChangeDoze;  // milliseconds
    bool drewLastFrame = false;
    bool takesTimeForNext = false;
    bool hasNamedPath = false;
};

}  // namespace frelbix
