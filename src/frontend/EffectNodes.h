#pragma once

#include <QSGNode>

#include "engine/Effect.h"

class QQuickWindow;

namespace orvak {

// An effect in Qt's scene graph.
class EffectNode : public QSGNode {
public:
    // The kind that suits the window's graphics. Qt's scene graph takes it over.
    static EffectNode* For(QQuickWindow& window);

    virtual void Show(Effect& effect, Seconds elapsed, QSizeF size) = 0;
};

}  // namespace orvak
