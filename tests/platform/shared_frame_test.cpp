#include "platform/desktop/shared_frame.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "drive/temporary_folder.h"
#include "platform/desktop/sdl.h"
#include "platform/desktop/shared_library.h"

struct _XDisplay;

namespace frelbix {
namespace {

constexpr PixelSize kScreen{160, 120};
constexpr PixelSize kWindow{96, 64};

// The window's pixel at (x, y) in one of two pictures, in the 24 bits that X keeps.
std::uint32_t Pattern(int x, int y, int picture) {
    return (std::uint32_t(x * 5 + picture * 40) & 0xff) << 16 | (std::uint32_t(y * 3) & 0xff) << 8 |
           (std::uint32_t(x ^ y ^ picture * 0x55) & 0xff);
}

void Paint(SDL_Surface& surface, int picture) {
    for (int y = 0; y < surface.h; ++y) {
        auto* const row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) row[x] = Pattern(x, y, picture);
    }
}

// A display of its own, whose screen the server keeps in a file that the test reads back.
class SharedFrameTest : public testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "needs Xvfb";
        int said[2];
        ASSERT_EQ(pipe(said), 0);
        server = fork();
        if (server == 0) {
            close(said[0]);
            // Gone with the test, even one that X's errors end.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            const std::string screen = std::to_string(kScreen.width) + "x" + std::to_string(kScreen.height) + "x24";
            execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(said[1]).c_str(), "-screen", "0", screen.c_str(),
                   "-fbdir", folder.Path().c_str(), "-nolisten", "tcp", nullptr);
            std::_Exit(127);
        }
        close(said[1]);
        std::string number;
        for (char character; read(said[0], &character, 1) == 1 && character != '\n';) number += character;
        close(said[0]);
        ASSERT_FALSE(number.empty()) << "the server did not start";
        setenv("DISPLAY", (":" + number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window.reset(SDL_CreateWindow("frame", 0, 0, kWindow.width, kWindow.height, SDL_WINDOW_BORDERLESS));
        ASSERT_TRUE(window) << SDL_GetError();
    }

    void TearDown() override {
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (server > 0) {
            kill(server, SIGTERM);
            waitpid(server, nullptr, 0);
        }
    }

    // The screen as the server keeps it in its file: a dump of its framebuffer, whose header's fields are 32 bits
    // each, the most significant byte first. Its pixel at (x, y).
    struct Screen {
        std::uint32_t operator()(int x, int y) const {
            const auto field = [&](int index) {
                const unsigned char* const at = bytes.data() + 4 * index;
                return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | at[3];
            };
            constexpr int kHeaderSize = 0, kBytesPerLine = 12, kColours = 19, kColourBytes = 12;
            const unsigned char* const pixel =
                bytes.data() + field(kHeaderSize) + field(kColours) * kColourBytes + y * field(kBytesPerLine) + 4 * x;
            return std::uint32_t(pixel[2]) << 16 | std::uint32_t(pixel[1]) << 8 | pixel[0];
        }

        std::vector<unsigned char> bytes;
    };

    Screen Shown() const {
        std::ifstream file(folder.Path() / "Xvfb_screen0", std::ios::binary);
        return {{std::istreambuf_iterator<char>(file), {}}};
    }

    TemporaryFolder folder;
    pid_t server = -1;
    WindowPtr window;
};

// Only the rectangles sent change on the screen, and one that reaches past the window's edge is cut to it rather than
// ending the program, as X ends one that sends pixels it does not have.
TEST_F(SharedFrameTest, TheServerShowsExactlyTheRectanglesSent) {
    SDL_ShowWindow(window.get());
    const std::unique_ptr<SharedFrame> frame = SharedFrame::Open(window.get());
    ASSERT_TRUE(frame);
    SDL_Surface& surface = frame->Surface();
    ASSERT_EQ(surface.w, kWindow.width);
    ASSERT_EQ(surface.h, kWindow.height);

    Paint(surface, 0);
    const SDL_Rect whole{0, 0, kWindow.width, kWindow.height};
    frame->Send({&whole, 1});
    frame->Settle();
    Paint(surface, 1);
    const SDL_Rect sent[] = {{10, 5, 20, 12}, {80, 50, 40, 40}};
    frame->Send(sent);
    frame->Settle();

    const Screen shown = Shown();
    for (int y = 0; y < kWindow.height; ++y) {
        for (int x = 0; x < kWindow.width; ++x) {
            const SDL_Point point{x, y};
            const bool isSent = SDL_PointInRect(&point, &sent[0]) || SDL_PointInRect(&point, &sent[1]);
            ASSERT_EQ(shown(x, y), Pattern(x, y, isSent ? 1 : 0)) << x << ", " << y;
        }
    }
    EXPECT_EQ(shown(kWindow.width + 5, 55), 0u) << "beyond the window";
}

// Another client of the same server, which can hold it for itself so that it serves nobody else meanwhile.
class Holder {
public:
    Holder() {
        std::string error;
        library = LoadFunctions<Library>("libX11.so.6", kFunctions, error);
        if (library) display = library->Open(nullptr);
    }
    ~Holder() {
        if (display) library->Close(display);
    }
    bool IsOpen() const { return display; }
    void Hold() { library->Sync(display, library->Grab(display)); }
    void LetGo() { library->Sync(display, library->Ungrab(display)); }

private:
    struct Library {
        _XDisplay* (*Open)(const char*);
        int (*Close)(_XDisplay*);
        int (*Grab)(_XDisplay*);
        int (*Ungrab)(_XDisplay*);
        int (*Sync)(_XDisplay*, int);
    };
    static constexpr std::tuple kFunctions{
        std::pair{"XOpenDisplay", &Library::Open}, std::pair{"XCloseDisplay", &Library::Close},
        std::pair{"XGrabServer", &Library::Grab},  std::pair{"XUngrabServer", &Library::Ungrab},
        std::pair{"XSync", &Library::Sync},
    };
    std::optional<Library> library;
    _XDisplay* display = nullptr;
};

// A frame after a doze need not ask the server whether it copied the last, since the events read meanwhile bring its
// note; but the copy is done only once the server has served it, and a server busy elsewhere has not.
TEST_F(SharedFrameTest, CountsTheLastFrameCopiedOnlyOnceTheServerSaysSo) {
    SDL_ShowWindow(window.get());
    const std::unique_ptr<SharedFrame> frame = SharedFrame::Open(window.get());
    ASSERT_TRUE(frame);
    Holder other;
    ASSERT_TRUE(other.IsOpen());
    EXPECT_TRUE(frame->HasCopied()) << "nothing sent";

    Paint(frame->Surface(), 0);
    const SDL_Rect whole{0, 0, kWindow.width, kWindow.height};
    // SDL's events are not read meanwhile: it may ask the server something, which a held server would never answer.
    other.Hold();
    frame->Send({&whole, 1});
    EXPECT_FALSE(frame->HasCopied()) << "while the server serves another";
    other.LetGo();
    for (int wait = 0; wait < 500 && !frame->HasCopied(); ++wait) {
        SDL_Delay(10);
        for (SDL_Event event; SDL_PollEvent(&event);) continue;
    }
    EXPECT_TRUE(frame->HasCopied()) << "its note read with the events";
    frame->Settle();

    Paint(frame->Surface(), 1);
    const SDL_Rect corner{0, 0, 1, 1};
    frame->Send({&corner, 1});
    frame->Settle();
    const Screen shown = Shown();
    EXPECT_EQ(shown(0, 0), Pattern(0, 0, 1));
    EXPECT_EQ(shown(kWindow.width - 1, kWindow.height - 1), Pattern(kWindow.width - 1, kWindow.height - 1, 0));
}

}  // namespace
}  // namespace frelbix
