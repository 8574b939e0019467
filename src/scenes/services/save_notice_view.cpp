#include "scenes/services/save_notice_view.h"

#include "core/scene_names.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "scenes/depths.h"
#include "scenes/kit/kit.h"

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
        const Trouble trouble =
            Scene::Name() == kEditorScene ? Trouble::None : ThePlatform().preferences->SaveTrouble();
        // A test play from an editor turns the canvas back upright.
        const Vec2 canvas = Scene::CanvasSize();
        // Trouble comes from saving what the game changed, and leaves when a later try succeeds, which the game does
        // not see: only while there is none does this follow the game alone.
        if (trouble == shown && canvas == node->size) {
            if (trouble == Trouble::None) RestUntilChange(kFrame);
            return;
        }
        shown = trouble;
        node->size = canvas;
        if (notice) {
            notice->SetActive(false);
            std::exchange(notice, nullptr)->Destroy();
        }
        if (trouble != Trouble::None) Show(MessageOf(trouble));
    }

    void Show(const char* key) {
        const float width = node->size.x - 2 * kMargin;
        const float top = (node->size.y - kHeight) / 2;
        notice = Kit::Panel(node, "SaveNotice", {0, top, width, kHeight}, "ui/box")->node;
        notice->Get<Image>()->color = kAlarm;
        // Read at a glance, and a word left alone on the second line reads as a new sentence.
        Kit::LocalLabel(notice, "Text", key, {0, 0, width - 32, kHeight - 6},
                        Kit::Outlined(21, Kit::DarkTone(Kit::Hue::Red)))
            ->evenLines = true;
    }

    Trouble shown = Trouble::None;
    Ref<Node> notice;
};

}  // namespace

void AddSaveNoticeView(Ref<Node> parent) {
    const Ref<Node> canvas = CreateCanvas("SaveNotice", parent);
    canvas->localPosition.z = Depth::kSaveNotice;
    canvas->Add<SaveNoticeView>();
}

}  // namespace frelbix
