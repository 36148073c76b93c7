#include "frontend/Sprite.h"

#include <QQuickWindow>
#include <QSGNinePatchNode>
#include <QSGTextureMaterial>

namespace orvak {

Sprite::Sprite(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void Sprite::SetImage(QImage value, QMargins fixedEdges) {
    if (value.isNull() && image.isNull()) return;
    image = std::move(value);
    edges = fixedEdges;
    uploaded = false;
    update();
}

void Sprite::SetBox(const QRect& box) {
    setPosition(box.topLeft());
    if (size() == box.size()) return;
    setSize(box.size());
    if (!image.isNull()) update();
}

QSGNode* Sprite::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (image.isNull() || size().isEmpty()) {
        delete old;
        return nullptr;
    }
    auto* patch = old ? static_cast<QSGNinePatchNode*>(old) : window()->createNinePatchNode();
    if (!std::exchange(uploaded, true) || !old) {
        patch->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    }
    if (window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
        static_cast<QSGOpaqueTextureMaterial*>(patch->material())->setFiltering(QSGTexture::Linear);
    }
    patch->setBounds(boundingRect());
    patch->setDevicePixelRatio(1);
    patch->setPadding(edges.left(), edges.top(), edges.right(), edges.bottom());
    patch->update();
    return patch;
}

QImage BlankImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace orvak
