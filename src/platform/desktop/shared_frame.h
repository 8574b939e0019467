// The window's pixels in memory that the X server shares with us, as SDL's own window surface keeps them, but sent
// without waiting: SDL waits after every frame until the server has copied it, which for a whole 3840 x 2139 window is
// some 6 ms that the next frame's steps could use. Here the wait comes only just before the pixels are written again.
#pragma once

#include <SDL.h>

#include <memory>
#include <span>

namespace frelbix {

class SharedFrame {
public:
    // None where the window is not on X, or the server cannot share memory with this process (a display elsewhere):
    // SDL's window surface serves there as before.
    static std::unique_ptr<SharedFrame> Open(SDL_Window* window);
    ~SharedFrame();
    SharedFrame(const SharedFrame&) = delete;
    SharedFrame& operator=(const SharedFrame&) = delete;

    // The window's pixels, in its own format: what `Send` sends.
    SDL_Surface& Surface() const { return *surface; }
    // Hands the rectangles to the server and returns at once: it copies them meanwhile.
    void Send(std::span<const SDL_Rect> rects);
    // Returns once the server has copied everything sent, after which the pixels may be written again. It asks the
    // server, and waits for its answer, only where the window's events, read in passing, have not yet brought its
    // note that the last copy is done: a frame that follows a doze finds it there.
    void Settle();
    // Whether the server has said that it copied everything sent, as far as what was read from it so far shows.
    bool HasCopied() const;

    struct Parts;

private:
    explicit SharedFrame(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts;
    SDL_Surface* surface = nullptr;
    bool isSending = false;
    // The sequence number of the last copy sent.
    unsigned long lastCopy = 0;
};

}  // namespace frelbix
