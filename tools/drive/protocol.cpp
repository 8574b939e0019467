/*
 * Turns a line of JSON into calls on the driver, and what came of them back into JSON. Answer
 * parses the line and wraps it in an exchange, CarryOut finds the handler for the name under "do",
 * and the handler reads its fields from the request and may leave some of its own in `extra`. The
 * state is reported once the handler is done, and `extra` is laid over it last. Handlers refuse a
 * request by throwing, which Answer turns into an answer with "ok" false.
 */
#include "drive/protocol.h"

#include <fmt/core.h>

#include "core/scene_names.h"
#include "drive/bot.h"
#include "drive/driver.h"
#include "drive/state_report.h"
#include "engine/scene.h"
#include "services/records/record_json.h"

namespace frelbix {
namespace {

constexpr double kLongestWait = 24 * 60 * 60;

// One request being carried out. Whatever it leaves in `extra` goes into the answer, over the state.
struct Exchange {
    // A missing field and one of the wrong type throw different exceptions of the JSON library,
    // but both derive from the one caught here, so the caller gets one message that names the
    // field.
    template <class T>
    T Field(const char* name) const {
        try {
            return request.at(name).get<T>();
        } catch (const Json::exception&) {
            throw std::runtime_error(fmt::format("\"{}\" is missing or of the wrong type", name));
        }
    }

    bool Has(const char* name) const { return request.contains(name); }

    // Both references are borrowed: the request has to outlive the exchange, which holds in
    // Answer, where both are locals and the request comes first.
    Driver& driver;
    const Json& request;
    Json extra = Json::object();
};

DataPos CellOf(const Exchange& exchange, const char* name) {
    const auto [x, y] = exchange.Field<std::array<int, 2>>(name);
    // An editor answers for its own cells; the prototype's board is deeper than the game's.
    if (Scene::Name() != kEditorScene && !DataPos{x, y}.IsInRange()) {
        throw std::runtime_error(fmt::format("({}, {}) is not a cell", x, y));
    }
    return {x, y};
}

Key KeyNamed(const std::string& name) {
    // In the order of the enumeration.
    constexpr std::string_view kNames[] = {"Escape", "Return", "KeypadEnter", "Tab",    "Backspace", "Delete",
                                           "Home",   "End",    "Space",       "Left",   "Right",     "Up",
                                           "Down",   "Shift",  "Control",     "Command"};
    // The place of a name in the list is used as its distance from Escape: "Tab" is at 3, so it
    // gives the third key after Escape. A key added before Digit0 without a name here stops the
    // build, but only the number is checked, not the order.
    static_assert(std::size(kNames) == static_cast<std::size_t>(Key::Digit0));
    const auto after = [](Key first, std::ptrdiff_t offset) { return Key(static_cast<int>(first) + offset); };

    // "a" and "A" give the same key. The cast is needed because toupper is undefined for a
    // negative char.
    const int letter = name.size() == 1 ? std::toupper(static_cast<unsigned char>(name[0])) : 0;
    if (letter >= '0' && letter <= '9') return after(Key::Digit0, letter - '0');
    if (letter >= 'A' && letter <= 'Z') return after(Key::A, letter - 'A');
    // "LeftArrow" is cut at 4 and becomes "Left". In a name without "Arrow" rfind gives npos, and
    // substr then keeps the whole of it.
    const std::string plain = name == "Enter" ? "Return" : name.substr(0, name.rfind("Arrow"));
    const auto found = std::ranges::find(kNames, plain);
    if (found == std::end(kNames)) throw std::runtime_error(fmt::format("there is no key \"{}\"", name));
    return after(Key::Escape, found - kNames);
}

Driver::Keys HeldKeys(const Exchange& exchange) {
    Driver::Keys keys;
    if (!exchange.Has("with")) return keys;
    for (const std::string& name : exchange.Field<std::vector<std::string>>("with")) keys.push_back(KeyNamed(name));
    return keys;
}

PointerButton ButtonOf(const Exchange& exchange) {
    const std::string name = exchange.Has("button") ? exchange.Field<std::string>("button") : "left";
    if (name != "left" && name != "right") throw std::runtime_error("\"button\" is \"left\" or \"right\"");
    return name == "left" ? PointerButton::Left : PointerButton::Right;
}

Vec2 PointOf(const Exchange& exchange) {
    const auto [x, y] = exchange.Field<std::array<float, 2>>("at");
    return {x, y};
}

void Level(Exchange& exchange) {
    // Has must come first: operator[] on a constant JSON object may not be asked for a key that is
    // not there.
    if (exchange.Has("row")) return exchange.driver.StartLevel(exchange.request["row"]);
    exchange.driver.StartLevel(exchange.Field<int>("number"));
}

void WaitSeconds(Exchange& exchange) {
    const auto seconds = exchange.Field<double>("seconds");
    if (seconds < 0 || seconds > kLongestWait) throw std::runtime_error("\"seconds\" is from 0 to a day");
    exchange.driver.Wait(seconds, exchange.Has("real") && exchange.Field<bool>("real"));
}

void UntilPhase(Exchange& exchange) {
    const auto name = exchange.Field<std::string>("phase");
    const std::optional<EventType> phase = PhaseNamed(name);
    if (!phase) throw std::runtime_error(fmt::format("there is no phase \"{}\"", name));
    // The report is taken inside the setting of the phase, before the game can move on. Lying in
    // `extra`, it replaces the later state that Answer reports under the same names.
    exchange.driver.Until(*phase, [&] { exchange.extra = ReportState(); });
}

void Click(Exchange& exchange) {
    if (exchange.Has("at")) return exchange.driver.ClickAt(PointOf(exchange), HeldKeys(exchange), ButtonOf(exchange));
    exchange.driver.Click(exchange.Field<std::string>("name"), HeldKeys(exchange), ButtonOf(exchange));
}

void Scroll(Exchange& exchange) {
    // The wheel event carries no position, so the pointer has to be there already. Each Send takes
    // a frame of its own.
    exchange.driver.Send(PointerMoved{PointOf(exchange)});
    exchange.driver.Send(WheelTurned{exchange.Field<float>("notches")});
}

void AutoplayLevel(Exchange& exchange) {
    const std::string name = exchange.Has("player") ? exchange.Field<std::string>("player") : "bot";
    const std::optional<Player> player = PlayerNamed(name);
    if (!player) throw std::runtime_error(fmt::format("there is no player \"{}\"", name));
    exchange.extra["result"] = OutcomeName(Autoplay(exchange.driver, *player));
}

void Screenshot(Exchange& exchange) {
    const float scale = exchange.Has("scale") ? exchange.Field<float>("scale") : 1;
    if (!(scale >= 0.1f && scale <= 4)) throw std::runtime_error("\"scale\" is from 0.1 to 4");
    exchange.driver.Screenshot(exchange.Field<std::string>("path"), scale);
}

// The program ends after the answer, unless the game keeps the window open.
void CloseWindow(Exchange& exchange) {
    exchange.driver.Send(CloseRequested{});
    exchange.extra["closed"] = exchange.driver.TheRuntime().IsQuitRequested();
}

// "state" has nothing to do, as a successful answer holds the state anyway. "tap" goes through
// ClickAt, since Driver::Tap takes no button.
constexpr std::pair<std::string_view, void (*)(Exchange&)> kRequests[] = {
    {"state", [](Exchange&) {}},
    {"level", Level},
    {"wait", WaitSeconds},
    {"settle", [](Exchange& e) { e.driver.Settle(); }},
    {"until", UntilPhase},
    {"swap", [](Exchange& e) { e.driver.Swap(CellOf(e, "from"), CellOf(e, "to")); }},
    {"tap", [](Exchange& e) { e.driver.ClickAt(Driver::PositionOf(CellOf(e, "cell")), HeldKeys(e), ButtonOf(e)); }},
    {"click", Click},
    {"scroll", Scroll},
    {"key", [](Exchange& e) { e.driver.Press(KeyNamed(e.Field<std::string>("key")), HeldKeys(e)); }},
    {"type", [](Exchange& e) { e.driver.Type(e.Field<std::string>("text")); }},
    {"focus", [](Exchange& e) { e.driver.Send(FocusChanged{e.Field<bool>("on")}); }},
    {"close", CloseWindow},
    {"autoplay", AutoplayLevel},
    {"widgets", [](Exchange& e) { e.extra["widgets"] = ReportWidgets(); }},
    {"screenshot", Screenshot},
};

void CarryOut(Exchange& exchange) {
    // Without this check, a line such as [1] would be told that "do" is missing.
    if (!exchange.request.is_object()) throw std::runtime_error("a request is one JSON object on one line");
    const auto name = exchange.Field<std::string>("do");
    for (const auto& [known, carryOut] : kRequests) {
        if (known == name) return carryOut(exchange);
    }
    throw std::runtime_error(fmt::format("there is no request \"{}\"", name));
}

}  // namespace

Json Answer(Driver& driver, std::string_view requestLine) {
    try {
        // Parsing is inside the try as well, so a line that is not JSON gets an answer too. A
        // failed request gets no state in its answer, and whatever the handler did before it threw
        // stays done.
        const Json request = ParseJson(requestLine);
        Exchange exchange{driver, request};
        CarryOut(exchange);
        Json answer = {{"ok", true}};
        MoveFields(answer, ReportState());
        MoveFields(answer, std::move(exchange.extra));
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace frelbix
