#pragma once

#include <cstdint>

#include <QSGGeometry>
#include <QSGMaterial>
#include <QSGTexture>

namespace orvak {

// The effects' sprites, drawn from one sheet of their inks: each corner says how bright its sprite shines, so that the
// sheet holds each ink once rather than once for every level of light.
class SpriteMaterial final : public QSGMaterial {
public:
    SpriteMaterial();

    // A sprite's corner: its place, which of the four it is, its ink and its level of light. The vertex shader finds
    // the corner's place in the sheet and its brightness, so that a corner is twelve bytes rather than twenty: the
    // scene graph keeps a copy of the mesh in every batch that has held it.
    struct Corner {
        float X = 0, Y = 0;
        std::uint8_t Right = 0, Bottom = 0;  // 0 or 255: the corner's side of the cell, across and down
        std::uint8_t Ink = 0, Level = 0;
    };
    static const QSGGeometry::AttributeSet& Corners();

    // The sheet, and how many inks lie in it, one to a row.
    void SetSheet(QSGTexture* sheet, int inks) { texture = sheet, rows = inks; }
    QSGTexture* Sheet() const { return texture; }
    int Rows() const { return rows; }

    // Whether any sprite drawn hides the ground behind it. Without such sprites each is its light alone, and each of
    // its pixels reads the sheet once rather than twice; where software fills the window, that is a fifth of a frame.
    void SetHidesGround(bool hides) { hidesGround = hides; }
    bool HidesGround() const { return hidesGround; }

    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode mode) const override;
    int compare(const QSGMaterial* other) const override;

private:
    QSGTexture* texture = nullptr;
    int rows = 1;
    bool hidesGround = true;
};

}  // namespace orvak
