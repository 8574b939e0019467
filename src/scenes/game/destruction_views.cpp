/*
 * Builds the views that DestroyManager works with and hands them over through its fields: a pick
 * shape that can block the cells, and four combo words on a layer of their own. The manager is
 * added first, so that there is something to hand them to. The wild beam takes another way: only
 * its builder is registered, with the effect pool, under the name by which the pool knows it.
 */
#include "core/game_utils.h"
#include "core/pools.h"
#include "destruction/beam_tether.h"
#include "destruction/destroy_manager.h"
#include "engine/animation/effect_library.h"
#include "engine/draw/text.h"
#include "engine/node.h"
#include "engine/pick.h"
#include "scenes/depths.h"
#include "scenes/game/game_scene.h"
#include "services/locale_text.h"

namespace frelbix {
namespace {

// In front of the cells that a tool lights, and behind those that the tutorial or a forced hint lift out.
constexpr float kBlockerDepth = -700;
constexpr Vec2 kBlockerSize{20, 20};

constexpr Vec2 kComboWordBox{640, 180};
constexpr float kComboWordTilt = 5;

struct ComboWord {
    const char* key;
    float fontSize;
    Color face;
    Color lip;
};

constexpr ComboWord kFun{"Combo_Fun", 104, Color::Hex(0x8df07a), Color::Hex(0x14692a)};
constexpr ComboWord kGreat{"Combo_Great", 108, Color::Hex(0x7fd0ff), Color::Hex(0x134a9c)};
constexpr ComboWord kAmazing{"Combo_Amazing", 112, Color::Hex(0xffc0e2), Color::Hex(0xa32e70)};
constexpr ComboWord kFantastic{"Combo_Fantastic", 116, Color::Hex(0xfff07a), Color::Hex(0x9c4706)};

Ref<Node> BuildBlocker() {
    const Ref<Node> blocker = Node::Create("BlockBlocker");
    blocker->localPosition.z = kBlockerDepth;
    blocker->Add<PickShape>(PickShape::Box(kBlockerSize));
    return blocker;
}

// The key serves twice, as the name of the node and as the text to look up in the player's
// language.
Ref<Node> BuildComboWord(Ref<Node> layer, const ComboWord& word) {
    const Ref<Node> root = layer->AddChild(word.key);
    Effects::Create("ComboSparkle", root)->localScale = Vec2(kCanvasUnitsPerWorldUnit);

    const auto addLettering = [&](float y, Color face, float outlineWidth, Color outline) {
        const Ref<Node> node = root->AddChild("Lettering");
        node->size = kComboWordBox;
        node->localPosition.y = y;
        node->rotation = kComboWordTilt;
        const Ref<Text> text = node->Add<Text>("", word.fontSize);
        text->wrap = false;
        text->color = face;
        text->outlineWidth = outlineWidth;
        text->outlineColor = outline;
        // The text starts out empty and is filled in by key, so the three copies made below show
        // the same word in whatever language is set.
        node->Add<LocaleSingle>(text, word.key);
    };
    // Three copies, from back to front: a wide white rim, the lip 7 units below the face, and the
    // face itself. Their order matters, as each is meant to cover part of the one before.
    addLettering(-4, word.lip, 18, kWhite);
    addLettering(-7, word.lip, 9, word.lip);
    addLettering(0, word.face, 8, word.lip);
    return root;
}

// The effect has to be built first, because the tether is given the child "Beam" that comes with
// it.
void BuildWildBeam(Ref<Node> beam) {
    Effects::Build("WildBeam", beam);
    beam->Add<BeamTether>(beam->Find("Beam"));
}

}  // namespace

void BuildDestruction(const GameStage& stage) {
    const Ref<DestroyManager> destroyer = stage.managers->Add<DestroyManager>();
    destroyer->BlockBlocker = BuildBlocker();

    const Ref<Node> words = stage.canvas->AddChild("ComboWords");
    words->localPosition.z = Depth::kBanner;
    destroyer->combo3 = BuildComboWord(words, kFun);
    destroyer->combo5 = BuildComboWord(words, kGreat);
    destroyer->combo7 = BuildComboWord(words, kAmazing);
    destroyer->combo9 = BuildComboWord(words, kFantastic);

    EffectPool().Register(std::string(GameUtils::PREFAB_WILD_LINE), BuildWildBeam);
}

}  // namespace frelbix
