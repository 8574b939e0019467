#include "platform/desktop/shared_frame.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/desktop/shared_library.h"
#include "platform/log.h"

namespace frelbix {
namespace {

// Both are loaded by name, as SDL loads them, and are in the process already once a window is open on X.
struct XLibrary {
    decltype(&XGetWindowAttributes) GetWindowAttributes;
    decltype(&XCreateGC) CreateGC;
    decltype(&XFreeGC) FreeGC;
    decltype(&XSync) Sync;
    decltype(&XFlush) Flush;
    decltype(&XSetErrorHandler) SetErrorHandler;
    decltype(&XNextRequest) NextSequence;
    decltype(&XLastKnownRequestProcessed) LastSequenceDone;
};

struct ShmLibrary {
    decltype(&XShmQueryExtension) QueryExtension;
    decltype(&XShmCreateImage) CreateImage;
    decltype(&XShmAttach) Attach;
    decltype(&XShmDetach) Detach;
    decltype(&XShmPutImage) PutImage;
};

constexpr std::tuple kXFunctions{
    std::pair{"XGetWindowAttributes", &XLibrary::GetWindowAttributes},
    std::pair{"XCreateGC", &XLibrary::CreateGC},
    std::pair{"XFreeGC", &XLibrary::FreeGC},
    std::pair{"XSync", &XLibrary::Sync},
    std::pair{"XFlush", &XLibrary::Flush},
    std::pair{"XSetErrorHandler", &XLibrary::SetErrorHandler},
    std::pair{"XNextRequest", &XLibrary::NextSequence},
    std::pair{"XLastKnownRequestProcessed", &XLibrary::LastSequenceDone},
};

constexpr std::tuple kShmFunctions{
    std::pair{"XShmQueryExtension", &ShmLibrary::QueryExtension},
    std::pair{"XShmCreateImage", &ShmLibrary::CreateImage},
    std::pair{"XShmAttach", &ShmLibrary::Attach},
    std::pair{"XShmDetach", &ShmLibrary::Detach},
    std::pair{"XShmPutImage", &ShmLibrary::PutImage},
};

// Set by the handler that stands in while the server attaches the memory: Xlib's own would end the process.
bool refused = false;

int NoteRefusal(Display*, XErrorEvent*) {
    refused = true;
    return 0;
}

}  // namespace

// What the server and this process hold of the frame, given back in the reverse order.
struct SharedFrame::Parts {
    Parts(const XLibrary& x, const ShmLibrary& shm, Display* display, ::Window window)
        : x(x), shm(shm), display(display), window(window) {}
    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;

    ~Parts() {
        if (isAttached) {
            shm.Detach(display, &segment);
            x.Sync(display, False);
        }
        if (segment.shmaddr) shmdt(segment.shmaddr);
        if (image) {
            // Its pixels were the segment's, not Xlib's to free.
            image->data = nullptr;
            XDestroyImage(image);
        }
        if (gc) x.FreeGC(display, gc);
    }

    // Only this process's user may attach it; the segment goes once both sides have let go of it.
    bool Attach() {
        const std::size_t bytes = std::size_t(image->bytes_per_line) * std::size_t(image->height);
        segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (segment.shmid < 0) return false;
        void* const address = shmat(segment.shmid, nullptr, 0);
        if (address == reinterpret_cast<void*>(-1)) {
            shmctl(segment.shmid, IPC_RMID, nullptr);
            return false;
        }
        segment.shmaddr = image->data = static_cast<char*>(address);
        segment.readOnly = False;
        refused = false;
        const XErrorHandler before = x.SetErrorHandler(NoteRefusal);
        isAttached = shm.Attach(display, &segment) && x.Sync(display, False) && !refused;
        x.SetErrorHandler(before);
        shmctl(segment.shmid, IPC_RMID, nullptr);
        return isAttached;
    }

    const XLibrary& x;
    const ShmLibrary& shm;
    Display* display;
    ::Window window;
    GC gc = nullptr;
    XShmSegmentInfo segment{};
    XImage* image = nullptr;
    bool isAttached = false;
};

std::unique_ptr<SharedFrame> SharedFrame::Open(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    std::string error;
    const XLibrary* const x = LoadOnce<XLibrary>("libX11.so.6", kXFunctions, error);
    const ShmLibrary* const shm = x ? LoadOnce<ShmLibrary>("libXext.so.6", kShmFunctions, error) : nullptr;
    if (!shm) {
        Log::Info("[Window] The window's pixels go to X as SDL sends them: {}", error);
        return nullptr;
    }
    Display* const display = info.info.x11.display;
    XWindowAttributes attributes{};
    if (!shm->QueryExtension(display) || !x->GetWindowAttributes(display, info.info.x11.window, &attributes)) {
        return nullptr;
    }
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    auto parts = std::make_unique<Parts>(*x, *shm, display, info.info.x11.window);
    parts->image = shm->CreateImage(display, attributes.visual, attributes.depth, ZPixmap, nullptr, &parts->segment,
                                    width, height);
    // The painter lays 32-bit pixels in the processor's own order.
    const Visual* const visual = attributes.visual;
    const Uint32 format = SDL_MasksToPixelFormatEnum(32, visual->red_mask, visual->green_mask, visual->blue_mask, 0);
    if (!parts->image || parts->image->bits_per_pixel != 32 || parts->image->byte_order != LSBFirst ||
        format == SDL_PIXELFORMAT_UNKNOWN || !parts->Attach()) {
        return nullptr;
    }
    XGCValues values{};
    values.graphics_exposures = False;
    parts->gc = x->CreateGC(display, parts->window, GCGraphicsExposures, &values);
    auto frame = std::unique_ptr<SharedFrame>(new SharedFrame(std::move(parts)));
    const XImage& image = *frame->parts->image;
    frame->surface =
        SDL_CreateRGBSurfaceWithFormatFrom(image.data, image.width, image.height, 32, image.bytes_per_line, format);
    if (!frame->surface || !frame->parts->gc) return nullptr;
    return frame;
}

SharedFrame::SharedFrame(std::unique_ptr<Parts> parts) : parts(std::move(parts)) {}

SharedFrame::~SharedFrame() {
    Settle();
    SDL_FreeSurface(surface);
}

// Only the last copy asks the server to say when it is done, since it does them in order.
void SharedFrame::Send(std::span<const SDL_Rect> rects) {
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    std::vector<SDL_Rect> sent;
    sent.reserve(rects.size());
    for (const SDL_Rect& rect : rects) {
        if (SDL_Rect part{}; SDL_IntersectRect(&rect, &whole, &part)) sent.push_back(part);
    }
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const SDL_Rect& part = sent[i];
        parts->shm.PutImage(parts->display, parts->window, parts->gc, parts->image, part.x, part.y, part.x, part.y,
                            unsigned(part.w), unsigned(part.h), i + 1 == sent.size());
    }
    if (sent.empty()) return;
    lastCopy = parts->x.NextSequence(parts->display) - 1;
    parts->x.Flush(parts->display);
    isSending = true;
}

void SharedFrame::Settle() {
    if (!HasCopied()) parts->x.Sync(parts->display, False);
    isSending = false;
}

// The server answers requests in order, so anything that it said after the last copy, such as the note that it sends
// when that is done, shows that every copy is done.
bool SharedFrame::HasCopied() const {
    return !isSending || static_cast<long>(parts->x.LastSequenceDone(parts->display) - lastCopy) >= 0;
}

}  // namespace frelbix
