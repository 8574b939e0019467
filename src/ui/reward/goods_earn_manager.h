// Shows a reward as a stream of pieces that fly to its counter. One stream is emitted at a time: a new one cuts off the
// old, whose pieces in the air still arrive.
#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "ui/reward/goods.h"

namespace frelbix {

class GoodsEarnManager : public Singleton<GoodsEarnManager> {
public:
    struct Stream {
        Ref<Node> parent;  // a widget: pieces are measured in canvas units
        int count;
        float scale;
        float totalEmissionTime;
        Goods::Flight flight;
    };

    void ShowEarnEffect(Goods::Type type, const Stream& stream);
    void ShowEarnEffect(Picture picture, const Stream& stream, Callback onArrive);
    void ShowEarnEffectTemplate(std::string templateName, const Stream& stream);
    // Emits no more, and lands every piece that is in the air.
    void CancelEarnEffect();

    static void PlayAquireSound(std::string_view sound);

private:
    void Restart(Routine emission);
    Routine EmitPictures(Picture picture, Stream stream, Callback onArrive);
    Routine EmitTemplates(std::string templateName, Stream stream);
    Ref<Goods> SpawnPiece(std::string_view templateName, const Stream& stream);

    std::vector<Ref<Goods>> listSpawnedGoods;
    RoutineHandle curoutineEffect;
};

}  // namespace frelbix
