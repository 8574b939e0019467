#pragma once

#include <optional>
#include <vector>

#include "platform/desktop/drawings.h"
#include "platform/desktop/font_book.h"
#include "platform/desktop/painter.h"
#include "platform/input_event.h"

namespace frelbix {

// The game's resizable, letterboxed window.
class Window : public Display {
public:
    // Throws if there is no display.
    Window(std::shared_ptr<const Resources> resources, Vec2 canvasSize, bool forceSoftware);
    ~Window() override;

    std::vector<InputEvent> PollEvents();
    // While neither the picture nor the input has changed for a while, sleeps for a few frames or until an event comes.
    void DozeIfStill();
    bool IsCloseRequested() const { return closeRequested; }

    Vec2 PictureSize(Picture picture) override { return drawings.SizeOf(picture); }
    float TextWidth(std::string_view text, Font font, float size) override { return fonts.Width(text, font, size); }
    void Present(const DrawList& frame, Vec2 canvasSize) override;
    void KeepAwake() override { SDL_DisableScreenSaver(); }

private:
    void Handle(const SDL_Event& event, std::vector<InputEvent>& events);
    void Handle(const SDL_WindowEvent& event, std::vector<InputEvent>& events);
    PointerMoved PointerAt(int x, int y) const;
    bool PreparePainter();

    Drawings drawings;
    FontBook fonts;
    WindowPtr window;
    RendererPtr renderer;
    std::optional<Painter> painter;
    bool software;
    Vec2 canvas;
    int stillFrames = 0;
    bool closeRequested = false;
};

}  // namespace frelbix
