/*
 * Sends out reward pieces one after another and plays the effects of their landing. The public
 * calls choose a picture or a pool template and hand an emission routine to Restart, which stops
 * the routine before it. SpawnPiece takes each piece from the pool and lists it, so that
 * CancelEarnEffect can land the listed ones. Template pieces land through ShowAcquired, picture
 * pieces through the callback that came with them.
 */
#include "ui/reward/goods_earn_manager.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/game_global_data.h"
#include "core/image_manager.h"
#include "core/pools.h"
#include "engine/node.h"
#include "level/game_play.h"
#include "services/local_data_manager.h"

namespace frelbix {
namespace {

using namespace GameConstant;

constexpr float kInFrontOfParent = -100;
constexpr float kShortestWait = 0.01f;
constexpr float kAcquireSeconds = 0.4f;

struct Currency {
    Goods::Type type;
    std::string_view templateName;
    std::string_view sound;
};
constexpr Currency kCurrencies[] = {
    {Goods::Type::HEART, GOODS_PREFAB_HEART, SoundCommon::GET_LIFE_UI},
    {Goods::Type::COIN, GOODS_PREFAB_COIN, SoundCommon::GET_COIN_UI},
    {Goods::Type::MEDAL, GOODS_PREFAB_MEDAL, SoundCommon::GET_MEDAL_UI},
};

float IntervalOf(const GoodsEarnManager::Stream& stream) {
    // The lower bound of 1 keeps a count of 0 from dividing by zero.
    return stream.totalEmissionTime / static_cast<float>(std::max(stream.count, 1));
}

// A wait takes a frame at least, so a dense stream sends its pieces in batches.
int PiecesPerWait(const GoodsEarnManager::Stream& stream) {
    // For 100 pieces in 0.2 seconds the interval is 0.002, and 0.01 / 0.002 gives 5 pieces per
    // wait. An interval of 0 cannot be divided by and counts as one piece per wait.
    const float interval = IntervalOf(stream);
    if (interval <= 0 || interval >= kShortestWait) return 1;
    return static_cast<int>(kShortestWait / interval + 1e-3f);  // 4.9999995 is meant to be 5
}

void ShowAcquired(std::string_view templateName, Ref<Node> parent, Vec2 at) {
    const bool isInGame = GameGlobalData.CURRENT_SCENE == INGAME_SCENE;
    const Ref<Node> effect = GoodsPool().Spawn(isInGame ? GOODS_PREFAB_ACQUIRE_S : GOODS_PREFAB_ACQUIRE, parent);
    effect->localPosition.z = kInFrontOfParent;
    effect->SetWorldXY(at);
    GoodsPool().DespawnAfter(kAcquireSeconds, effect);

    const auto currency = std::ranges::find(kCurrencies, templateName, &Currency::templateName);
    // A template outside the currency table still gets its flash of light, but no sound.
    if (currency == std::end(kCurrencies)) return;
    GoodsEarnManager::PlayAquireSound(currency->sound);
    if (isInGame && currency->type == Goods::Type::COIN) {
        GamePlay::Instance()->CoinAlphaInEffect(LocalDataManager::Instance()->var.EarnCoinAlpha);
        GamePlay::Instance()->CoinAlphaOutEffect();
    }
}

}  // namespace

void GoodsEarnManager::ShowEarnEffect(Goods::Type type, const Stream& stream) {
    const auto currency = std::ranges::find(kCurrencies, type, &Currency::type);
    if (currency != std::end(kCurrencies)) return ShowEarnEffectTemplate(std::string(currency->templateName), stream);

    // The type's number is the index of its picture, so the enum and earnItemImage must keep the
    // same order.
    ShowEarnEffect(ImageManager::Instance()->earnItemImage[static_cast<int>(type)], stream, [type] {
        // The range relies on the order of the enum: a type placed after NET_GUN, as SCISSORS is,
        // lands without this sound.
        if (type >= Goods::Type::MOVE_3 && type <= Goods::Type::NET_GUN) PlayAquireSound(SoundCommon::GET_LIFE_UI);
    });
}

void GoodsEarnManager::ShowEarnEffect(Picture picture, const Stream& stream, Callback onArrive) {
    Restart(EmitPictures(picture, stream, std::move(onArrive)));
}

void GoodsEarnManager::ShowEarnEffectTemplate(std::string templateName, const Stream& stream) {
    Restart(EmitTemplates(std::move(templateName), stream));
}

void GoodsEarnManager::CancelEarnEffect() {
    curoutineEffect.Stop();
    // The list is emptied before the pieces land, so an arrival callback that starts a new stream
    // cannot disturb this loop. Cancel does nothing for a piece whose journey has ended.
    for (const Ref<Goods>& piece : std::exchange(listSpawnedGoods, {})) {
        if (piece) piece->Cancel();
    }
}

void GoodsEarnManager::PlayAquireSound(std::string_view sound) {
    AudioManager::PlayEffect(sound);
}

void GoodsEarnManager::Restart(Routine emission) {
    curoutineEffect.Stop();
    curoutineEffect = StartRoutine(std::move(emission));
}

Routine GoodsEarnManager::EmitPictures(Picture picture, Stream stream, Callback onArrive) {
    // Pictures wait one interval before the first piece, while templates send theirs at once.
    co_await Seconds(IntervalOf(stream));
    listSpawnedGoods.clear();
    for (int i = 0; i < stream.count; ++i) {
        SpawnPiece(PREFAB_GOODS, stream)->ShowEarnEffect(picture, stream.flight, onArrive);
        co_await Seconds(IntervalOf(stream));
    }
}

Routine GoodsEarnManager::EmitTemplates(std::string templateName, Stream stream) {
    // The callback holds its own copies of the name and the stream, because pieces can land after
    // this routine has ended.
    const Callback onArrive = [=] { ShowAcquired(templateName, stream.parent, stream.flight.to); };
    listSpawnedGoods.clear();
    for (int i = 0; i < stream.count; ++i) {
        const Ref<Goods> piece = SpawnPiece(templateName, stream);
        // Pieces get depths of -100, -99, -98 and so on, so that no two of a stream share one.
        piece->node->localPosition.z += static_cast<float>(i);
        piece->Fly(LocalDataManager::Instance()->var.EarnAroundRadius, stream.flight, onArrive);
        // i + 1 is the number of pieces sent so far: at five per wait, the routine pauses after
        // the 5th, the 10th and so on.
        if ((i + 1) % PiecesPerWait(stream) == 0) co_await Seconds(IntervalOf(stream));
    }
}

// The templates are plain effects, so that rewards fly in any scene without being set up there.
Ref<Goods> GoodsEarnManager::SpawnPiece(std::string_view templateName, const Stream& stream) {
    const Ref<Node> piece = GoodsPool().Spawn(templateName, stream.parent);
    // Scale and depth are set at every spawn, since a pooled node may still carry those of its
    // last flight.
    piece->localScale = Vec2(stream.scale);
    piece->localPosition.z = kInFrontOfParent;
    return listSpawnedGoods.emplace_back(piece->Get<Goods>() ? piece->Get<Goods>() : piece->Add<Goods>());
}

}  // namespace frelbix
