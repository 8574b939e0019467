// The log on screen, for development runs: a small tab in the top left corner that opens a scrolling view.
#include "engine/node.h"
#include "engine/pick.h"
#include "engine/scene.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/utf8.h"
#include "scenes/depths.h"
#include "scenes/kit/form.h"
#include "scenes/services/services.h"
#include "services/log_export.h"

namespace frelbix {
namespace {

constexpr float kDepth = Depth::kSystemSheet - 50;
constexpr float kTextSize = 15;
constexpr float kTextMargin = 8;
constexpr int kCharactersPerRow = 72;
// Counts rows on screen and not lines of the log, as a long line takes several.
constexpr std::size_t kMostRows = 400;

struct LevelStyle {
    std::string_view name;
    std::string_view color;
};
// Indexed by the numeric value of the line's level, so the order here has to match that of the
// enumeration.
constexpr LevelStyle kLevelStyles[] = {{"info", "#eef1ff"}, {"warning", "#ffd83d"}, {"error", "#ff7a7a"}};

const LevelStyle& StyleOf(const Log::Line& line) {
    return kLevelStyles[static_cast<int>(line.level)];
}

// The whole history without colours or cut rows, each line led by the name of its level. The
// export button uses it, so it is not bound by kMostRows.
std::string PlainLog() {
    std::string text;
    for (const Log::Line& line : Log::History()) text += fmt::format("{}: {}\n", StyleOf(line).name, line.text);
    return text;
}

// Cuts by count, because a text field would shrink to fit a server's reply, which is one long word.
std::string_view TakeRow(std::string_view& text) {
    // A byte offset, while the loop counts characters. Utf8::Next moves it over a whole character,
    // so a row never ends in the middle of one.
    std::size_t end = 0;
    for (int characters = 0; characters < kCharactersPerRow && end < text.size() && text[end] != '\n'; ++characters) {
        end = Utf8::Next(text, end);
    }
    const std::string_view row = text.substr(0, end);
    // The line break is dropped along with the row: "ab\ncd" yields "ab" and leaves "cd". This
    // also holds when the break follows exactly 72 characters, so no empty row appears. The row is
    // a view into the caller's string and is valid as long as that is.
    text.remove_prefix(text.substr(end).starts_with('\n') ? end + 1 : end);
    return row;
}

std::deque<std::string> ColouredRows() {
    std::deque<std::string> rows;
    for (const Log::Line& line : Log::History()) {
        std::string_view indent;
        // The indent is empty for a line's first row and four spaces for the rest: 100 characters
        // give a row of 72 and an indented one of 28. Each pass takes at least a character or a
        // line break, so the loop ends. An empty line gives no row.
        for (std::string_view rest = line.text; !rest.empty(); indent = "    ") {
            rows.push_back(fmt::format("<color={}>{}{}</color>", StyleOf(line).color, indent, TakeRow(rest)));
            // Drops the oldest row as soon as there is one too many, so the newest 400 remain.
            if (rows.size() > kMostRows) rows.pop_front();
        }
    }
    return rows;
}

// Keeps its scroll view filled with the log. It follows the newest line, unless the reader has scrolled away from it.
class LogView : public Component {
public:
    explicit LogView(Ref<Text> lines) : lines(lines) {}

private:
    void OnFrame() override {
        // Stores the present count and compares the former one with it, so the text is rebuilt
        // only in frames where the count has changed.
        if (std::exchange(shownLineCount, Log::LineCount()) == Log::LineCount()) return;
        const Ref<ScrollView> scroll = Get<ScrollView>();
        // Has to be read before the content is resized, because the new height shifts the
        // progress. Content that still fits the view counts as being at the end.
        const bool follows = scroll->content->size.y <= node->size.y || scroll->Progress() > 0.99f;

        const std::deque<std::string> rows = ColouredRows();
        lines->text.clear();
        for (const std::string& row : rows) lines->text += row + '\n';
        // Worked out from the number of rows and not measured. This holds because TakeRow keeps
        // each row short enough for one line.
        scroll->content->size.y = static_cast<float>(rows.size()) * kTextSize * kLineHeightPerEm + 2 * kTextMargin;
        if (follows) scroll->SetProgress(1);
    }

    Ref<Text> lines;
    std::size_t shownLineCount = 0;
};

void AddLogView(Ref<Node> window, Kit::Box box) {
    Form::Card(window, "Well", box, Form::kWell);
    const Ref<ScrollView> scroll = Form::ScrollArea(window, "Log", box);
    // The text starts one margin in from the upper left corner: for a box 690 wide, at x 8 - 345 =
    // -337 and y -8.
    const Ref<Text> lines = Form::Label(scroll->content, "Lines", "", {kTextMargin - box.width / 2, -kTextMargin});
    lines->fontSize = kTextSize;
    lines->verticalAlign = VerticalAlign::Top;
    // Goes on the scroll view's own node, since LogView looks for the ScrollView there and
    // compares the content with that node's height.
    scroll->node->Add<LogView>(lines);
}

void AddExportButton(Ref<Node> window, Kit::Box box) {
    const std::string url = ThePlatform().settings.Text("log.webhook_url");
    // PlainLog is passed as a function, so the text can be gathered when it is sent and not when
    // the window is built.
    const Ref<SRLogSendToJandi> exporter = window->Add<SRLogSendToJandi>(url, PlainLog);
    const Callback send = [exporter] { exporter->OnPressSendToJandi(); };
    // Without an address the button is still there, but in the plain colour and with a hint beside
    // it. The hint starts at x -155, 10 to the right of the button.
    Form::PushButton(window, "export_log", "Send to chat", box, send, url.empty() ? Form::kControl : Form::kAccent);
    if (!url.empty()) return;
    Form::Label(window, "Hint", "Set log.webhook_url to send the log.", {box.x + 290, box.y, 380, box.height},
                Align::Left, Form::kDimText);
}

Ref<Node> AddWindow(Ref<Node> canvas) {
    const Ref<Node> window = Kit::Hidden(Kit::Shade(canvas, "Window", 0, Form::kBackdrop));
    // As large as the window, so a press between its buttons still lands on the window.
    window->Add<PickShape>(PickShape::Box(window->size));
    Form::Label(window, "Title", "Debug console", {-190, 600, 300, 40})->fontSize = 24;
    Form::PushButton(window, "close_console", "Close", {285, 600, 120, 48}, [window] { window->SetActive(false); });
    AddLogView(window, {0, 0, 690, 1120});
    AddExportButton(window, {-255, -600, 180, 48});
    return window;
}

}  // namespace

void AddDebugConsole(Ref<Node> parent) {
    const Ref<Node> canvas = CreateCanvas("DebugConsole", parent);
    // The canvas outlives the scene it was made in, so one call is enough for the scenes that
    // follow.
    canvas->SurviveSceneLoads();
    canvas->localPosition.z = kDepth;
    const Ref<Button> tab = Form::PushButton(canvas, "console", "Log", {-328, 626, 56, 24});
    // The window is built once, while the handler is being connected, and starts hidden. Presses
    // on the tab only show it again, with its log view still in place.
    tab->onClick.Connect([window = AddWindow(canvas)] { window->SetActive(true); });
}

}  // namespace frelbix
