#include "scenes/services/save_notice_view.h"

#include "core/scene_names.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "scenes/depths.h"
#include "scenes/kit/kit.h"
#include "services/locale_manager.h"

namespace frelbix {
namespace {

using Trouble = Preferences::Trouble;

constexpr std::pair<Trouble, const char*> kMessages[] = {
    {Trouble::CannotWrite, "Saving_Cannot_Write"},
    {Trouble::DiskFull, "Saving_Disk_Full"},
    {Trouble::PathTooLong, "Saving_Path_Too_Long"},
    {Trouble::NewerVersion, "Saving_Newer_Version"},
};

// A strip along the top edge, above the counters of the lobby and of a level: it hides their upper rims, and no text.
constexpr float kHeight = 50;
// Three lines, for a path of some length; it stays only until it is tapped.
constexpr float kTallHeight = 92;
constexpr char kDamagedKey[] = "Saving_Damaged_Kept";
constexpr float kMargin = 4;
constexpr Color kAlarm = Color::Hex(0x8f1226, 0.94f);

const char* MessageOf(Trouble trouble) {
    for (const auto& [which, key] : kMessages) {
        if (which == trouble) return key;
    }
    return "";
}

class SaveNoticeView : public Component {
private:
    void OnFrame() override {
        // The editors keep their levels elsewhere and say themselves when a save fails; their tools line the top edge.
        const bool isEditor = Scene::Name() == kEditorScene;
        const Trouble trouble = isEditor ? Trouble::None : ThePlatform().preferences->SaveTrouble();
        const std::string damaged = isEditor || trouble != Trouble::None ? "" : DamagedText();
        // A test play from an editor turns the canvas back upright.
        const Vec2 canvas = Scene::CanvasSize();
        // Trouble comes from saving what the game changed, and leaves when a later try succeeds, which the game does
        // not see: only while there is none does this follow the game alone.
        if (trouble == shown && damaged == shownDamaged && canvas == node->size) {
            if (trouble == Trouble::None) RestUntilChange(kFrame);
            return;
        }
        shown = trouble;
        shownDamaged = damaged;
        node->size = canvas;
        if (notice) {
            notice->SetActive(false);
            std::exchange(notice, nullptr)->Destroy();
        }
        if (trouble != Trouble::None) Show(MessageOf(trouble));
        if (!damaged.empty()) ShowDamaged(damaged);
    }

    // Until the player has read it, in the language of the moment.
    std::string DamagedText() const {
        const std::string copy = ThePlatform().preferences->DamagedCopy();
        if (copy.empty() || isDamagedRead) return "";
        return LocaleManager::Instance()->GetStr(kDamagedKey, {copy});
    }

    Ref<Node> Strip(float height) {
        const float width = node->size.x - 2 * kMargin;
        const float top = (node->size.y - height) / 2;
        notice = Kit::Panel(node, "SaveNotice", {0, top, width, height}, "ui/box")->node;
        notice->Get<Image>()->color = kAlarm;
        return notice;
    }

    void Show(const char* key) {
        const float width = node->size.x - 2 * kMargin;
        // Read at a glance, and a word left alone on the second line reads as a new sentence.
        Kit::LocalLabel(Strip(kHeight), "Text", key, {0, 0, width - 32, kHeight - 6},
                        Kit::Outlined(21, Kit::DarkTone(Kit::Hue::Red)))
            ->evenLines = true;
    }

    void ShowDamaged(const std::string& text) {
        const float width = node->size.x - 2 * kMargin;
        const Ref<Node> strip = Strip(kTallHeight);
        LocaleManager::Instance()->UpdateFont(Kit::Label(strip, "Text", text, {0, 0, width - 32, kTallHeight - 6},
                                                         Kit::Outlined(21, Kit::DarkTone(Kit::Hue::Red))));
        Kit::BareButton(strip, "dismiss", {0, 0, width, kTallHeight}, [this] { isDamagedRead = true; });
    }

    Trouble shown = Trouble::None;
    std::string shownDamaged;
    bool isDamagedRead = false;
    Ref<Node> notice;
};

}  // namespace

void AddSaveNoticeView(Ref<Node> parent) {
    const Ref<Node> canvas = CreateCanvas("SaveNotice", parent);
    canvas->localPosition.z = Depth::kSaveNotice;
    canvas->Add<SaveNoticeView>();
}

}  // namespace frelbix
