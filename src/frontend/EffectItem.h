#pragma once

#include "engine/Effect.h"
#include "frontend/NodeItem.h"

namespace orvak {

// Draws an effect, and is the only thing that moves it on. Under something opaque it does neither.
class EffectItem final : public NodeItem {
public:
    EffectItem(Canvas& canvas, Effect& effect);

private:
    // What the picture depends on, besides the effect itself.
    struct Viewing {
        QSizeF Size;
        Optics Through;
        bool Covered = false;

        bool operator==(const Viewing&) const = default;
    };

    bool Refresh(Seconds elapsed) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    bool IsCovered() const;

    Effect& effect;
    Viewing viewing;
    Seconds unplayed{};
};

}  // namespace orvak
