#include "frontend/EffectNodes.h"

#include <cassert>

#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGImageNode>

#include "engine/fx/SpriteSheet.h"
#include "frontend/HazeNode.h"
#include "frontend/SpriteMaterial.h"

namespace orvak {
namespace {

// What a processor manages in a frame: sprites when it stands in for OpenGL, and sprites and pixels with no OpenGL.
// A new game's effect at its highest quality wants some 3,400 sprites, and a late one's twice that: with the budget
// there, a late main screen draws as many as a new one, where each sprite is the processor's to fill. They are
// larger, so they cover more of the box (some 0.85 of it in all on a month-old game's, 0.63 on a new one's).
constexpr int EmulatedSprites = 3500, PaintedSprites = 3500;
constexpr double PaintedPixels = 200'000;

bool IsOpenGLEmulated() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context) return false;
    const QByteArray renderer = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
    return renderer.contains("llvmpipe") || renderer.contains("softpipe") || renderer.contains("Software");
}

Point ToPoint(QSizeF size) {
    return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

// The texture's image takes over the bitmap's pixels, so that they aren't copied.
QSGTexture* Upload(QQuickWindow& window, fx::Bitmap bitmap) {
    auto* pixels = new std::vector<fx::Pixel>(std::move(bitmap.Pixels));
    const QImage image(
        reinterpret_cast<const uchar*>(pixels->data()), bitmap.Width, bitmap.Height,
        static_cast<qsizetype>(bitmap.Width * sizeof(fx::Pixel)), QImage::Format_RGBA8888_Premultiplied,
        [](void* owned) { delete static_cast<std::vector<fx::Pixel>*>(owned); }, pixels);
    return window.createTextureFromImage(image);
}

// Stretches a texture, which it takes over, across a box. The node is made on first use, as the parent's first child.
void Stretch(QQuickWindow& window, QSGNode& parent, QSGImageNode*& node, QSGTexture* texture, QSizeF size) {
    if (!node) node = window.createImageNode();
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setTexture(texture);
    node->setSourceRect({{}, texture->textureSize()});
    node->setRect({{}, size});
    if (!node->parent()) parent.prependChildNode(node);
}

// The haze, and over it all sprites as one mesh.
class MeshNode final : public EffectNode {
public:
    explicit MeshNode(QQuickWindow& window) : window(window) {
        geometry.setDrawingMode(QSGGeometry::DrawTriangles);
        mesh.setGeometry(&geometry);
        mesh.setMaterial(&material);
        mesh.setFlag(OwnedByParent, false);
    }

    void Show(Effect& effect, Seconds elapsed, QSizeF size) override {
        const fx::Picture& picture = effect.Draw(elapsed, ToPoint(size), budget);
        if (picture.Haze.Pixels.empty()) {
            delete std::exchange(haze, nullptr);
        } else {
            if (!haze) prependChildNode(haze = new HazeNode);
            haze->Show(picture.Haze, std::unique_ptr<QSGTexture>(Upload(window, picture.Haze)), size);
        }
        if (sheet.Prepare(picture.Inks)) {
            texture.reset(Upload(window, sheet.TakeImage()));
            texture->setFiltering(QSGTexture::Linear);
            material.SetSheet(texture.get(), static_cast<int>(picture.Inks.size()));
            mesh.markDirty(DirtyMaterial);
            hiding.clear();
            for (const fx::Ink& ink : picture.Inks) hiding.push_back(fx::HidesGround(ink.Shape));
        }
        // Every effect lists a void for its black hole, though only Juno's has one: while no sprite of an ink that
        // hides the ground is drawn, the sprites read only their light.
        const bool hidesGround =
            std::ranges::any_of(picture.Sprites, [this](const fx::Sprite& sprite) { return hiding[sprite.InkIndex]; });
        if (hidesGround != material.HidesGround()) {
            material.SetHidesGround(hidesGround);
            mesh.markDirty(DirtyMaterial);
        }
        Build(picture);
        if (!mesh.parent()) appendChildNode(&mesh);
    }

private:
    // The mesh keeps room for the most sprites it has drawn, in steps, and draws the quads it doesn't need as points
    // that fill nothing: a mesh of another size each frame is a buffer of another size each frame, in the scene
    // graph's every batch that holds it in turn, and the heap keeps what each of them outgrew.
    void Build(const fx::Picture& picture) {
        constexpr int MostQuads = 0xFFFF / 4, Step = 512;
        const int quads = std::min(static_cast<int>(picture.Sprites.size()), MostQuads);
        if (quads > geometry.vertexCount() / 4) {
            const int room = std::min((quads + Step - 1) / Step * Step, MostQuads);
            geometry.allocate(4 * room, 6 * room);
            quint16* index = geometry.indexDataAsUShort();
            for (int quad = 0; quad < room; ++quad)
                for (const int corner : {0, 1, 2, 2, 1, 3}) *index++ = static_cast<quint16>(4 * quad + corner);
        }
        auto* vertex = static_cast<SpriteMaterial::Corner*>(geometry.vertexData());
        assert(picture.Inks.size() <= 256);  // an ink's row in the sheet is a byte
        for (int quad = 0; quad < quads; ++quad) {
            const auto& [centre, along, halfLength, halfWidth, inkIndex, level] = picture.Sprites[quad];
            const Point ahead{along.X * halfLength, along.Y * halfLength},
                aside{-along.Y * halfWidth, along.X * halfWidth};
            const auto ink = static_cast<std::uint8_t>(inkIndex), light = static_cast<std::uint8_t>(level);
            *vertex++ = {centre.X - ahead.X - aside.X, centre.Y - ahead.Y - aside.Y, 0, 0, ink, light};
            *vertex++ = {centre.X + ahead.X - aside.X, centre.Y + ahead.Y - aside.Y, 255, 0, ink, light};
            *vertex++ = {centre.X - ahead.X + aside.X, centre.Y - ahead.Y + aside.Y, 0, 255, ink, light};
            *vertex++ = {centre.X + ahead.X + aside.X, centre.Y + ahead.Y + aside.Y, 255, 255, ink, light};
        }
        std::fill(vertex, static_cast<SpriteMaterial::Corner*>(geometry.vertexData()) + geometry.vertexCount(),
                  SpriteMaterial::Corner{});
        mesh.markDirty(DirtyGeometry);
    }

    QQuickWindow& window;
    const int budget = IsOpenGLEmulated() ? EmulatedSprites : Effect::MostSprites;
    fx::SpriteSheet sheet;
    std::vector<bool> hiding;  // whether each ink hides the ground behind it
    std::unique_ptr<QSGTexture> texture;
    SpriteMaterial material;
    QSGGeometry geometry{SpriteMaterial::Corners(), 0};
    QSGGeometryNode mesh;
    HazeNode* haze = nullptr;
};

// Without OpenGL: a thinner effect, painted small and stretched.
class PaintedNode final : public EffectNode {
public:
    explicit PaintedNode(QQuickWindow& window) : window(window) {}

    void Show(Effect& effect, Seconds elapsed, QSizeF size) override {
        const double scale = std::min(1.0, std::sqrt(PaintedPixels / (size.width() * size.height())));
        sheet.Paint(effect.Draw(elapsed, ToPoint(size * scale), PaintedSprites), bitmap);

        // Qt's painter wraps round where a colour exceeds its alpha. On a dark ground this looks the same.
        QImage image(bitmap.Width, bitmap.Height, QImage::Format_ARGB32_Premultiplied);
        std::ranges::transform(bitmap.Pixels, reinterpret_cast<QRgb*>(image.bits()), [](fx::Pixel pixel) {
            return qRgba(pixel.R, pixel.G, pixel.B, std::max({pixel.R, pixel.G, pixel.B, pixel.A}));
        });
        Stretch(window, *this, painting, window.createTextureFromImage(image), size);
    }

private:
    QQuickWindow& window;
    fx::SpriteSheet sheet;
    fx::Bitmap bitmap;
    QSGImageNode* painting = nullptr;
};

}  // namespace

EffectNode* EffectNode::For(QQuickWindow& window) {
    if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software) return new PaintedNode(window);
    return new MeshNode(window);
}

}  // namespace orvak
