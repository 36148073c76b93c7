#pragma once

#include <memory>
#include <vector>

#include <QSGGeometryNode>
#include <QSGTextureMaterial>

#include "engine/fx/Picture.h"

namespace orvak {

// The cells of a haze whose pixels its light reaches, in bands of rows that share one span: a cell's pixels are
// filtered from it and its eight neighbours, so a band takes in one cell round every lit one. Ends are past the last.
struct HazeBand {
    int Top, Bottom, Left, Right;

    bool operator==(const HazeBand&) const = default;
};
std::vector<HazeBand> LitBands(const fx::Bitmap& haze);

// An effect's haze, its coarse bitmap stretched across the effect, drawn over its lit bands alone. The vignette's
// oval and the dark away from the sparks leave a third of the box or more unlit, and every pixel drawn is blended
// and filtered: where software fills the window, drawing the haze costs more than making its texture.
class HazeNode final : public QSGGeometryNode {
public:
    HazeNode();

    // Takes over the texture, which holds the haze's pixels.
    void Show(const fx::Bitmap& haze, std::unique_ptr<QSGTexture> pixels, QSizeF size);

private:
    QSGGeometry geometry{QSGGeometry::defaultAttributes_TexturedPoint2D(), 0};
    QSGTextureMaterial material;
    std::unique_ptr<QSGTexture> texture;
};

}  // namespace orvak
