#pragma once

#include <QImage>
#include <QMargins>
#include <QQuickItem>

namespace orvak {

// An image painted for the very pixels it covers. Texts and shapes are all drawn as sprites, which are batched under
// OpenGL and look the same without it.
class Sprite : public QQuickItem {
public:
    explicit Sprite(QQuickItem* parent);

    // With edges, only the image's middle is stretched to the sprite's size.
    void SetImage(QImage value, QMargins fixedEdges = {});
    void SetBox(const QRect& box);

private:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

    QImage image;
    QMargins edges;
    bool uploaded = false;
};

// A transparent image to paint on.
QImage BlankImage(QSize size);

}  // namespace orvak
