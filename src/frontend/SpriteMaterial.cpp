/*
 * Gives the scene graph a material that draws cells of a sprite sheet, with one of two fragment
 * shaders picked by hidesGround. Corners describes the vertices, type and compare tell the
 * renderer which nodes can be drawn together, and SpriteShader fills the uniforms and hands over
 * the sheet's texture for each draw.
 */
#include "frontend/SpriteMaterial.h"

#include <cstring>

#include <QSGMaterialShader>

#include "engine/fx/SpriteSheet.h"

namespace orvak {
namespace {

// Half a texel is left out of each cell all round, so that no cell bleeds into the next.
constexpr float Inset = 0.5f / fx::SpriteSheet::Cell;
// A level's brightness over the square of one more than the level.
constexpr float LightScale = fx::SpriteSheet::Brightness(0);
static_assert(fx::SpriteSheet::Brightness(fx::Sprite::Levels - 1)
                  == LightScale * fx::Sprite::Levels * fx::Sprite::Levels,
              "the vertex shader works a level's brightness out so");

class SpriteShader final : public QSGMaterialShader {
public:
    explicit SpriteShader(bool hidesGround) {
        setShaderFileName(VertexStage, QStringLiteral(":/shaders/sprites.vert.qsb"));
        setShaderFileName(FragmentStage, hidesGround ? QStringLiteral(":/shaders/sprites.frag.qsb")
                                                     : QStringLiteral(":/shaders/lights.frag.qsb"));
    }

    bool updateUniformData(RenderState& state, QSGMaterial* material, QSGMaterial*) override {
        // The offsets must match the shaders' uniform block: the matrix in bytes 0 to 63, the
        // opacity at 64, then three floats from 68 to 79.
        QByteArray& frame = *state.uniformData();
        bool changed = false;
        if (state.isMatrixDirty()) {
            const QMatrix4x4 matrix = state.combinedMatrix();
            std::memcpy(frame.data(), matrix.constData(), 64);
            changed = true;
        }
        if (state.isOpacityDirty()) {
            const float opacity = state.opacity();
            std::memcpy(frame.data() + 64, &opacity, sizeof opacity);
            changed = true;
        }
        const float sheet[] = {1.f / static_cast<float>(static_cast<SpriteMaterial*>(material)->Rows()), Inset,
                               LightScale};
        // Compared with what the buffer holds, as no dirty flag tells of a new number of rows.
        if (std::memcmp(frame.data() + 68, sheet, sizeof sheet) != 0) {
            std::memcpy(frame.data() + 68, sheet, sizeof sheet);
            changed = true;
        }
        // Qt uploads the buffer again when this is true, so each write above has to set it.
        return changed;
    }

    void updateSampledImage(RenderState& state, int, QSGTexture** texture, QSGMaterial* material,
                            QSGMaterial*) override {
        QSGTexture* sheet = static_cast<SpriteMaterial*>(material)->Sheet();
        // Queues the texture's pending upload, which must be done before the shader samples it.
        if (sheet) sheet->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
        *texture = sheet;
    }
};

}  // namespace

SpriteMaterial::SpriteMaterial() {
    // The colours exceed their alpha, so that light adds up where sprites cross.
    setFlag(Blending);
}

const QSGGeometry::AttributeSet& SpriteMaterial::Corners() {
    // Two floats for the position, then four bytes, in the order and sizes of Corner. Both are
    // static because the set points to the attributes and geometries refer to the set.
    static const QSGGeometry::Attribute attributes[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 4, QSGGeometry::UnsignedByteType,
                                                        QSGGeometry::UnknownAttribute),
    };
    static const QSGGeometry::AttributeSet set{2, sizeof(Corner), attributes};
    return set;
}

// Each shader is a type of its own.
QSGMaterialType* SpriteMaterial::type() const {
    // Qt tells types apart by address and keeps a shader for each, so the choice here must agree
    // with createShader.
    static QSGMaterialType withGround, lightsAlone;
    return hidesGround ? &withGround : &lightsAlone;
}

QSGMaterialShader* SpriteMaterial::createShader(QSGRendererInterface::RenderMode) const {
    return new SpriteShader(hidesGround);
}

int SpriteMaterial::compare(const QSGMaterial* other) const {
    const auto& theirs = *static_cast<const SpriteMaterial*>(other);
    // Called for materials of the same type, so the cast holds. Zero lets the renderer merge their
    // nodes into one batch, which needs the same texture and rows.
    if (texture != theirs.texture) return texture < theirs.texture ? -1 : 1;
    return rows - theirs.rows;
}

}  // namespace orvak
