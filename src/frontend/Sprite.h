#pragma once

#include <optional>

#include <QImage>
#include <QMargins>
#include <QQuickItem>

#include "engine/Color.h"

namespace orvak {

// An image painted for the very pixels it covers. Texts and shapes are all drawn as sprites, which are batched under
// OpenGL and look the same without it.
class Sprite : public QQuickItem {
public:
    explicit Sprite(QQuickItem* parent);

    // With edges, only the image's middle is stretched to the sprite's size.
    void SetImage(QImage value, QMargins fixedEdges = {});
    // A plain rectangle, of one colour or fading from the top to the bottom, in place of an image. With no picture to
    // look up, the software rasteriser fills it several times faster: the backdrop behind every screen is one.
    void SetColors(Color top, Color bottom);
    void SetBox(const QRect& box);

    // Whether colours can stand in for an image in this window: Qt's renderer without OpenGL draws images alone.
    bool CanColor() const;

private:
    struct Colors {
        Color Top, Bottom;
        bool operator==(const Colors&) const = default;
    };

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    QSGNode* PaintColors(QSGNode* old) const;

    QImage image;
    QMargins edges;
    bool uploaded = false;
    std::optional<Colors> colors;
    bool colored = false;  // whether the node is one of colours
};

// A transparent image to paint on.
QImage BlankImage(QSize size);

}  // namespace orvak
