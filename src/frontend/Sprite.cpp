/*
 * Keeps either an image or a pair of colours and turns it into a scene graph node. The setters
 * store the new content and call update(); Qt then calls updatePaintNode, which reuses the old
 * node, replaces it when the kind has changed, or drops it when there is nothing to draw. Setting
 * an image clears the colours and the other way round, so that one kind is in force at a time.
 */
#include "frontend/Sprite.h"

#include <utility>

#include <QQuickWindow>
#include <QSGNinePatchNode>
#include <QSGTextureMaterial>
#include <QSGVertexColorMaterial>

namespace orvak {
namespace {

// Four corners, each a colour, which the rasteriser blends from the top to the bottom.
class ColorNode final : public QSGGeometryNode {
public:
    // The geometry and material are members, and the node isn't given ownership of them, so they
    // go with it.
    ColorNode() {
        geometry.setDrawingMode(QSGGeometry::DrawTriangleStrip);
        setGeometry(&geometry);
        setMaterial(&material);
    }

    void Show(QSizeF size, Color top, Color bottom) {
        const auto set = [](QSGGeometry::ColoredPoint2D& corner, double x, double y, Color color) {
            const auto channel = [&color](float value) {
                // The material takes premultiplied colours: a channel of 0.5 at an alpha of 0.5
                // becomes 64.
                return static_cast<uchar>(std::lround(value * color.A * 255));
            };
            corner.set(static_cast<float>(x), static_cast<float>(y), channel(color.R), channel(color.G),
                       channel(color.B), channel(1));
        };
        QSGGeometry::ColoredPoint2D* corners = geometry.vertexDataAsColoredPoint2D();
        set(corners[0], 0, 0, top);
        set(corners[1], size.width(), 0, top);
        set(corners[2], 0, size.height(), bottom);
        set(corners[3], size.width(), size.height(), bottom);
        // An opaque rectangle is drawn with the opaque ones, front to back, and hides what lies under it for nothing.
        material.setFlag(QSGMaterial::Blending, top.A < 1 || bottom.A < 1);
        // The corners are written in place, which the renderer doesn't notice unless told.
        markDirty(DirtyGeometry | DirtyMaterial);
    }

private:
    QSGGeometry geometry{QSGGeometry::defaultAttributes_ColoredPoint2D(), 4};
    QSGVertexColorMaterial material;
};

}  // namespace

Sprite::Sprite(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag Qt doesn't call updatePaintNode.
    setFlag(ItemHasContents);
}

void Sprite::SetImage(QImage value, QMargins fixedEdges) {
    if (value.isNull() && image.isNull() && !colors) return;
    colors.reset();
    image = std::move(value);
    edges = fixedEdges;
    uploaded = false;
    update();
}

void Sprite::SetColors(Color top, Color bottom) {
    const Colors next{top, bottom};
    if (colors == next) return;
    colors = next;
    image = {};
    update();
}

bool Sprite::CanColor() const {
    // False as well while the item is in no window.
    return window() && window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
}

void Sprite::SetBox(const QRect& box) {
    setPosition(box.topLeft());
    if (size() == box.size()) return;
    setSize(box.size());
    // A move alone needs no new node, but a new size changes its bounds.
    if (!image.isNull() || colors) update();
}

QSGNode* Sprite::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const bool empty = (image.isNull() && !colors) || size().isEmpty();
    // A node of the other kind is thrown away: colours and a picture draw with nodes of their own.
    const bool kindChanged = std::exchange(colored, colors.has_value()) != colors.has_value();
    // The old node is ours to delete here, and the pointer is emptied so that the code below makes
    // a new one.
    if (kindChanged || empty) delete std::exchange(old, nullptr);
    if (empty) return nullptr;
    if (colored) return PaintColors(old);
    auto* patch = old ? static_cast<QSGNinePatchNode*>(old) : window()->createNinePatchNode();
    // A new node needs its texture even if the image was uploaded for an earlier one. The exchange
    // comes first, so the flag is set in both cases.
    if (!std::exchange(uploaded, true) || !old) {
        patch->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
    }
    // The cast holds for the hardware renderer's node alone.
    if (window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
        static_cast<QSGOpaqueTextureMaterial*>(patch->material())->setFiltering(QSGTexture::Linear);
    }
    patch->setBounds(boundingRect());
    // The image is already in the pixels it covers, so its edges count one for one.
    patch->setDevicePixelRatio(1);
    patch->setPadding(edges.left(), edges.top(), edges.right(), edges.bottom());
    patch->update();
    return patch;
}

QSGNode* Sprite::PaintColors(QSGNode* old) const {
    auto* node = old ? static_cast<ColorNode*>(old) : new ColorNode;
    node->Show(size(), colors->Top, colors->Bottom);
    return node;
}

QImage BlankImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds whatever was in its memory.
    image.fill(Qt::transparent);
    return image;
}

}  // namespace orvak
