/*
 * Draws a coarse bitmap stretched over a box, as one quad for each band of lit cells. LitBands
 * finds the bands; Show takes over the texture, fits the geometry to the bitmap's rows and writes
 * the corners. The node uses its own geometry and material members, so they live as long as it
 * does.
 */
#include "frontend/HazeNode.h"

#include <algorithm>

namespace orvak {

std::vector<HazeBand> LitBands(const fx::Bitmap& haze) {
    const auto lit = [&haze](int x, int y) {
        // Cells outside the bitmap count as unlit, so the edges need no case of their own.
        if (x < 0 || y < 0 || x >= haze.Width || y >= haze.Height) return false;
        return haze.At(x, y) != fx::Pixel{};
    };
    std::vector<HazeBand> bands;
    for (int y = 0; y < haze.Height; ++y) {
        int left = haze.Width, right = 0;
        for (int x = 0; x < haze.Width; ++x) {
            if (!lit(x, y - 1) && !lit(x, y) && !lit(x, y + 1)) continue;
            left = std::min(left, std::max(x - 1, 0));
            // A single lit cell at 5, 5 gives rows 4, 5 and 6 the span 4 to 7, which becomes one
            // band.
            right = std::max(right, std::min(x + 2, haze.Width));
        }
        if (left >= right) continue;
        if (!bands.empty() && bands.back().Bottom == y && bands.back().Left == left && bands.back().Right == right) {
            ++bands.back().Bottom;
        } else {
            bands.push_back({y, y + 1, left, right});
        }
    }
    return bands;
}

HazeNode::HazeNode() {
    geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    setGeometry(&geometry);
    material.setFiltering(QSGTexture::Linear);
    material.setFlag(QSGMaterial::Blending);
    setMaterial(&material);
}

void HazeNode::Show(const fx::Bitmap& haze, std::unique_ptr<QSGTexture> pixels, QSizeF size) {
    // The material gets the new texture before the move below frees the old one.
    material.setTexture(pixels.get());
    texture = std::move(pixels);

    // Room for a band a row, so that the geometry keeps its size while the haze keeps its own; the bands not needed
    // are drawn as points that fill nothing.
    const std::vector<HazeBand> bands = LitBands(haze);
    const int room = haze.Height;
    if (geometry.vertexCount() != 4 * room) {
        geometry.allocate(4 * room, 6 * room);
        quint16* index = geometry.indexDataAsUShort();
        // Corners go left top, right top, left bottom, right bottom. The 16-bit indices reach
        // 16384 rows.
        for (int band = 0; band < room; ++band)
            for (const int corner : {0, 1, 2, 2, 1, 3}) *index++ = static_cast<quint16>(4 * band + corner);
    }
    // The same stretch as of the whole bitmap across the box, cut to the bands.
    const QRectF sheet = texture->normalizedTextureSubRect();
    const double across = size.width() / haze.Width, down = size.height() / haze.Height;
    const double u = sheet.width() / haze.Width, v = sheet.height() / haze.Height;
    QSGGeometry::TexturedPoint2D* corner = geometry.vertexDataAsTexturedPoint2D();
    const auto set = [&](int x, int y) {
        (corner++)->set(static_cast<float>(x * across), static_cast<float>(y * down),
                        static_cast<float>(sheet.x() + x * u), static_cast<float>(sheet.y() + y * v));
    };
    for (const auto& [top, bottom, left, right] : bands) {
        set(left, top);
        set(right, top);
        set(left, bottom);
        set(right, bottom);
    }
    // Clears what an earlier call with more bands left behind, which would otherwise still be
    // drawn.
    std::fill(corner, geometry.vertexDataAsTexturedPoint2D() + geometry.vertexCount(), QSGGeometry::TexturedPoint2D{});
    markDirty(DirtyGeometry | DirtyMaterial);
}

}  // namespace orvak
