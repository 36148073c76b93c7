#pragma once

#include <QSGGeometry>
#include <QSGMaterial>
#include <QSGTexture>

namespace orvak {

// The effects' sprites, drawn from one sheet of their inks: each corner says how bright its sprite shines, so that the
// sheet holds each ink once rather than once for every level of light.
class SpriteMaterial final : public QSGMaterial {
public:
    SpriteMaterial();

    // A sprite's corner: its place, its place in the sheet, and its light.
    struct Corner {
        float X, Y, U, V, Light;
    };
    static const QSGGeometry::AttributeSet& Corners();

    void SetSheet(QSGTexture* sheet) { texture = sheet; }
    QSGTexture* Sheet() const { return texture; }

    // Whether any sprite drawn hides the ground behind it. Without such sprites each is its light alone, and each of
    // its pixels reads the sheet once rather than twice; where software fills the window, that is a fifth of a frame.
    void SetHidesGround(bool hides) { hidesGround = hides; }
    bool HidesGround() const { return hidesGround; }

    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode mode) const override;
    int compare(const QSGMaterial* other) const override;

private:
    QSGTexture* texture = nullptr;
    bool hidesGround = true;
};

}  // namespace orvak
