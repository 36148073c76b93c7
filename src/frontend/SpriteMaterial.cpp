#include "frontend/SpriteMaterial.h"

#include <cstring>

#include <QSGMaterialShader>

namespace orvak {
namespace {

class SpriteShader final : public QSGMaterialShader {
public:
    explicit SpriteShader(bool hidesGround) {
        setShaderFileName(VertexStage, QStringLiteral(":/shaders/sprites.vert.qsb"));
        setShaderFileName(FragmentStage, hidesGround ? QStringLiteral(":/shaders/sprites.frag.qsb")
                                                     : QStringLiteral(":/shaders/lights.frag.qsb"));
    }

    bool updateUniformData(RenderState& state, QSGMaterial*, QSGMaterial*) override {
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
        return changed;
    }

    void updateSampledImage(RenderState& state, int, QSGTexture** texture, QSGMaterial* material,
                            QSGMaterial*) override {
        QSGTexture* sheet = static_cast<SpriteMaterial*>(material)->Sheet();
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
    static const QSGGeometry::Attribute attributes[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute),
        QSGGeometry::Attribute::createWithAttributeType(2, 1, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
    };
    static const QSGGeometry::AttributeSet set{3, sizeof(Corner), attributes};
    return set;
}

// Each shader is a type of its own.
QSGMaterialType* SpriteMaterial::type() const {
    static QSGMaterialType withGround, lightsAlone;
    return hidesGround ? &withGround : &lightsAlone;
}

QSGMaterialShader* SpriteMaterial::createShader(QSGRendererInterface::RenderMode) const {
    return new SpriteShader(hidesGround);
}

int SpriteMaterial::compare(const QSGMaterial* other) const {
    const QSGTexture* theirs = static_cast<const SpriteMaterial*>(other)->texture;
    return texture == theirs ? 0 : (texture < theirs ? -1 : 1);
}

}  // namespace orvak
