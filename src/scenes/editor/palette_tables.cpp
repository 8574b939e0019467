// The palette editor's goal table and drop table.
#include <fmt/format.h>

#include "engine/node.h"
#include "scenes/editor/palette_panels.h"
#include "scenes/editor/watch.h"

namespace frelbix::PalettePanels {
namespace {

constexpr float kGoalPitch = 89;
constexpr float kDropPitch = 50;

// An entry of either table: a kind, and a number that can be typed.
struct Entry {
    ObjectType kind;
    int number = 0;

    // Watch compares the last entry drawn with the present one through this, so a change in the
    // number alone redraws the row too.
    bool operator==(const Entry&) const = default;
};

// Takes either table's rows, as long as an element unpacks into a kind and a number. A row past
// the end gives nothing, which Bind takes as the order to hide the card; `row` itself must not be
// negative. The entry is a copy, so what Watch keeps between frames doesn't point into a table
// that may change meanwhile.
template <class Rows>
std::optional<Entry> EntryAt(const Rows& rows, int row) {
    if (row >= std::ssize(rows)) return std::nullopt;
    const auto& [kind, number] = rows[row];
    return Entry{kind, number};
}

// The brick's drop entry falls as a plain block of any colour.
Picture PictureOf(const ObjectType& kind) {
    const bool isPlain = kind == PaletteId::DropKind(PaletteId::kLego);
    return KindPicture(isPlain ? ObjectType{BlockType::Normal, ColorType::Random} : kind);
}

struct RowView {
    Ref<Widget> card;
    Ref<Image> picture;
    Ref<InputField> field;
};

// The field's name is put together from the card's and `number`: "goal_1" and "count" give
// "goal_1_count". The widget added to the card gives Bind something that can own the watch and
// receive clicks.
RowView Row(Ref<Node> parent, const std::string& name, const char* number, Box box, Vec2 pictureAt, Box field) {
    const Ref<Node> card = Form::Card(parent, name, box, Form::kControl)->node;
    return {card->Add<Widget>(), Kit::Icon(card, "BlockSprite", {}, pictureAt, 34),
            Form::Field(card, name + "_" + number, field)};
}

// The row shows what `look` gives, also after an edit that was not taken. A right click removes it.
void Bind(RowView row, std::function<std::optional<Entry>()> look, Callback remove) {
    // Shared by the watch and the end of an edit, so both bring the row to the same state. Without
    // an entry it stops after hiding the card, and picture and field keep their old content
    // unseen.
    const auto show = [=](const std::optional<Entry>& entry) {
        row.card->node->SetActive(entry.has_value());
        if (!entry) return;
        row.picture->picture = PictureOf(entry->kind);
        // Numbers are compared, not texts. While the field already reads as the entry's number it
        // is left alone, so the redraw that follows a keystroke doesn't rewrite what is being
        // typed.
        if (TryParseInt(row.field->Value()) != entry->number) row.field->SetTextSilently(std::to_string(entry->number));
    };
    Watch(row.card, look, show);
    // Watch draws only when the entry changes. An edit that leaves the entry as it was would keep
    // the rejected text in the field without this call.
    row.field->onEndEdit.Connect([=](const std::string&) { show(look()); });
    // The field covers part of the card, so both have to listen for the right click.
    for (const Ref<Widget>& part : {row.card, Ref<Widget>(row.field)}) {
        part->onPointerClick.Connect([=](const PointerEvent& event) {
            if (event.button == PointerButton::Right) remove();
        });
    }
}

// The card belongs to a position in the table, not to an entry. Each look reads the table afresh,
// so after a removal the card shows whatever entry then stands at `row`, or hides if there is
// none.
void DropRow(Ref<Node> list, Ref<MapToolManager> editor, int row) {
    // Half a pitch is added because x is the card's centre: row 0 lies at 25 and row 1 at 75, each
    // 48 wide with a gap of 2.
    const RowView view = Row(list, fmt::format("drop_{}", row + 1), "rate",
                             {kDropPitch * (float(row) + 0.5f), 5, kDropPitch - 2, 68}, {0, 14}, {0, -19, 44, 24});
    view.field->characterLimit = 4;
    view.field->onValueChanged.Connect([=](const std::string&) { editor->CheckInputFieldIsChanged(); });
    // Typing only reports that something changed; the rate itself is passed on when the edit ends.
    // This is connected before Bind adds its own handler, which shows the table's state after the
    // edit.
    view.field->onEndEdit.Connect([=](const std::string& typed) { editor->CalculateTotalDropRate(row, typed); });
    Bind(
        view, [=] { return EntryAt(editor->drops.Rows(), row); }, [=] { editor->drops.Remove(row); });
}

void DropRows(Ref<Node> card, Ref<MapToolManager> editor, Box box) {
    const Ref<Node> list = Form::ScrollArea(card, "drop_rows", box, /*horizontal=*/true)->content;
    // Only the number of entries is watched here. What a card shows, and whether it shows at all,
    // is the business of the watch that Bind gives it.
    Watch(
        editor, [=] { return editor->drops.Rows().size(); },
        [=](std::size_t count) {
            // Cards are added but not taken away, and the number of children tells which row comes
            // next, so nothing else may be put into `list`. Going from 3 entries to 5 builds rows
            // 3 and 4; going back to 2 builds nothing, and the spare cards hide themselves.
            for (auto row = list->Children().size(); row < count; ++row) DropRow(list, editor, static_cast<int>(row));
            // The width follows the entries, not the cards, so hidden cards at the end leave no
            // empty stretch to scroll through: 4 entries make it 200.
            list->size.x = kDropPitch * float(count);
        });
}

void ColumnTabs(Ref<Node> card, Ref<MapToolManager> editor, float y) {
    const Ref<Node> line = Kit::Group(card, "Columns", {0, y});
    Hint(line, "Column", kRowCaption)->wrap = false;
    for (int column = 0; column < kVisualColumns; ++column) {
        const Ref<Toggle> tab = Form::Tab(line, fmt::format("column_{}", column + 1), std::to_string(column + 1),
                                          {ColumnX(column), 0, kColumnPitch - 2, 26});
        tab->group = line;
        // Only the tab that goes on writes its column. If the one going off did so as well, it
        // could put the old column back.
        tab->onValueChanged.Connect([=](bool isSelected) {
            if (isSelected) editor->drops.selectedColumn = column;
        });
        Watch(
            tab, [=] { return editor->drops.selectedColumn == column; }, [=](bool on) { tab->SetIsOnSilently(on); });
    }
}

void DropPointBoxes(Ref<Node> card, Ref<MapToolManager> editor, float y) {
    const Ref<Node> line = Kit::Group(card, "DropPoints", {0, y});
    Hint(line, "Refills", kRowCaption);
    for (int column = 0; column < kVisualColumns; ++column) {
        const Ref<Toggle> box =
            Form::CheckBox(line, fmt::format("drop_point_{}", column + 1), "", {ColumnX(column), 0, 28, 26});
        const auto isOn = [=] { return editor->board.IsDropPoint(column); };
        // When the board doesn't take the change, isOn gives the same answer as before and the
        // watch below sees nothing to redraw. The box would then keep the tick from the click, so
        // it is set again here.
        box->onValueChanged.Connect([=](bool on) {
            editor->board.SetDropPoint(column, on);
            box->SetIsOnSilently(isOn());  // a column without tiles stays off
        });
        Watch(box, isOn, [=](bool on) { box->SetIsOnSilently(on); });
    }
}

}  // namespace

void Goals(Ref<Node> canvas, Box box) {
    const Ref<MapToolManager> editor = MapToolManager::Instance();
    const Ref<Node> card = HintedSection(canvas, "Goals", "Ctrl+click an item; right-click removes", box);
    for (int row = 0; row < kMostGoals; ++row) {
        // Subtracting 1.5 centres a line of four: rows 0 to 3 lie at -133.5, -44.5, 44.5 and
        // 133.5.
        const Box slot{kGoalPitch * (float(row) - 1.5f), -11, kGoalPitch - 3, 40};
        // The well has the same box as the row's card and isn't bound to an entry, so it remains
        // as an empty slot when the card is hidden.
        Form::Card(card, "Slot", slot, Form::kWell);
        const RowView view = Row(card, fmt::format("goal_{}", row + 1), "count", slot, {-24, 0}, {17, 0, 46, 28});
        view.field->characterLimit = 5;
        // Unlike a drop rate, a count is passed on with every change of the text, not just at the
        // end of the edit.
        view.field->onValueChanged.Connect(
            [=](const std::string& typed) { editor->goals.SetCollectCount(row, typed); });
        Bind(
            view, [=] { return EntryAt(editor->goals.Rows(), row); }, [=] { editor->goals.Remove(row); });
    }
}

void Drops(Ref<Node> canvas, Box box) {
    const Ref<MapToolManager> editor = MapToolManager::Instance();
    const Ref<Node> card = HintedSection(canvas, "Drops", "Shift+click an item; right-click removes", box);
    ColumnTabs(card, editor, 72);
    DropPointBoxes(card, editor, 43);
    DropRows(card, editor, {0, -14, box.width - 18, 82});
    Hint(card, "Type a rate and press Return; the rest fill up to 100.", {0, -64, box.width - 20, 18});

    // Makes the callback for one of the two buttons, with the flag for ToggleCanDropAll already
    // filled in.
    const auto allRefill = [=](bool on) { return Kit::Calls(editor, &MapToolManager::ToggleCanDropAll, on); };
    Form::PushButton(card, "set_all_columns", "Copy to all", {-119, -93, 114, 28},
                     Kit::Calls(editor, &MapToolManager::SetAllDropObjectItems));
    Form::PushButton(card, "all_drop_points", "All refill", {0, -93, 114, 28}, allRefill(true));
    Form::PushButton(card, "no_drop_points", "None refill", {119, -93, 114, 28}, allRefill(false));
}

}  // namespace frelbix::PalettePanels
