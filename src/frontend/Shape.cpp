/*
 * Turns a surface into what a Sprite draws, by the cheapest way that fits: two colours for a plain
 * rectangle, a small image stretched between fixed edges for a full rounded one, or else an image
 * of the whole box. Show converts the measures to pixels and gathers all that the picture depends
 * on in look. Paint reads from there, so look is set before it is called, and an equal look keeps
 * the image there is.
 */
#include "frontend/Shape.h"

#include <QPainter>
#include <QPainterPath>

#include "frontend/Pictures.h"
#include "frontend/QtTypes.h"

namespace orvak {
namespace {

bool HasBorder(const Surface& surface) {
    return surface.LineWidth > 0 && surface.Line.A > 0;
}

QPainterPath Rounded(const QRectF& box, float corner, float inset = 0) {
    QPainterPath path;
    // The inner corner shrinks with the inset to stay concentric: a corner of 12 inset by 2 has a
    // radius of 10.
    const float radius = std::max(corner - inset, 0.f);
    path.addRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius, radius);
    return path;
}

void PaintRectangle(QPainter& painter, const Surface& surface, const QRectF& box) {
    QBrush brush(ToQt(surface.Base));
    if (surface.Bottom) {
        QLinearGradient fade(box.topLeft(), box.bottomLeft());
        fade.setStops({{0, ToQt(surface.Base)}, {1, ToQt(*surface.Bottom)}});
        brush = fade;
    }
    // Under a solid border the base stops short of the edge, where it would show as a fringe.
    const bool solidBorder = HasBorder(surface) && surface.Line.A >= 1;
    painter.fillPath(Rounded(box, surface.Corner, solidBorder ? surface.LineWidth / 2 : 0), brush);
    if (HasBorder(surface)) {
        QPainterPath border = Rounded(box, surface.Corner);
        // A path fills by the odd-even rule unless told otherwise, so the inner outline cuts a
        // hole and a ring is left.
        border.addPath(Rounded(box, surface.Corner, surface.LineWidth));
        painter.fillPath(border, ToQt(surface.Line));
    }
}

// The part of the box that a fill leaves empty.
QPainterPath Unfilled(const Surface& surface, const QRectF& box, float fill) {
    QPainterPath path;
    const double reach = box.width() + box.height();
    const QRectF around = box.adjusted(-reach, -reach, reach, reach);
    if (surface.Filling == FillMode::Radial) {
        path.moveTo(box.center());
        // Angles run anticlockwise from three o'clock. At a fill of 0.25 the arc covers 270
        // degrees from the top anticlockwise, which leaves the quarter from twelve to three.
        path.arcTo(around, 90, 360 * (1 - fill));
    } else {
        // The filled part is the box moved left: 200 wide at a fill of 0.25, it moves by 150 and
        // its rounded end stands at 50. The rectangle around it turns the path inside out.
        path = Rounded(box.translated(box.width() * (fill - 1), 0), surface.Picture.empty() ? surface.Corner : 0);
        path.addRect(around);
    }
    return path;
}

}  // namespace

void Shape::Show(Surface surface, QRect box, float pixelsPerUnit, float fill, bool scaled) {
    const float halfSide = static_cast<float>(std::min(box.width(), box.height())) / 2;
    surface.Corner = std::min(surface.Corner * pixelsPerUnit, halfSide);
    if (surface.LineWidth > 0)
        surface.LineWidth = std::min(std::max(std::round(surface.LineWidth * pixelsPerUnit), 1.f), halfSide);
    if (surface.Filling == FillMode::Whole) fill = 1;

    // One flat pixel inside each edge keeps the corners from being smeared along the sides.
    const int edge = static_cast<int>(std::ceil(std::max(surface.Corner, surface.LineWidth))) + 1;
    // The two edges and one pixel between them to stretch: a corner of 12 with a line of 2 gives
    // an edge of 13 and a smallest side of 27.
    const int smallest = 2 * edge + 1;
    const bool isRectangle = surface.Picture.empty();
    if (surface.Filling == FillMode::Bar && isRectangle && fill > 0) {
        const int filled = qRound(fill * static_cast<float>(box.width()));
        // A bar is narrowed to its filled part and then counts as full, so it can be stretched.
        // Below the smallest width the remainder stays a fill: 200 wide at 0.05 is 10 pixels
        // filled, in a box of 27, with a fill of 10/27.
        box.setWidth(std::max(filled, std::min(box.width(), smallest)));
        fill = box.isEmpty() ? 0 : static_cast<float>(filled) / static_cast<float>(box.width());
    }

    SetBox(box);
    const Color bottom = surface.Bottom.value_or(surface.Base);
    const bool plain =
        isRectangle && fill >= 1 && surface.Corner <= 0 && !HasBorder(surface) && (surface.Base.A > 0 || bottom.A > 0);
    if (plain && CanColor()) {
        look.Size = {-1, -1};  // no image matches it, so the next one is painted
        return SetColors(surface.Base, bottom);
    }

    QSize painted = box.size();
    const bool stretches = isRectangle && fill >= 1 && !scaled;
    // A fade differs from row to row, so its height is kept and just the width is stretched.
    if (stretches) painted = painted.boundedTo({smallest, surface.Bottom ? box.height() : smallest});
    // A side shorter than the smallest is painted at its own length and needs no fixed edges.
    const int across = stretches && painted.width() == smallest ? edge : 0;
    const int down = stretches && painted.height() == smallest ? edge : 0;

    if (Look next{std::move(surface), painted, fill, scaled}; next != look) {
        look = std::move(next);
        SetImage(Paint(), {across, down, across, down});
    }
}

QImage Shape::Paint() const {
    const Surface& surface = look.Is;
    const QSize& size = look.Size;
    const float fill = look.Fill;
    const Color bottom = surface.Bottom.value_or(surface.Base);
    if (size.isEmpty() || fill <= 0 || (surface.Base.A <= 0 && bottom.A <= 0 && !HasBorder(surface))) return {};

    const bool isRectangle = surface.Picture.empty();
    QImage image = isRectangle ? BlankImage(size) : DrawPicture(surface.Picture, size, surface.Base);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (isRectangle) PaintRectangle(painter, surface, image.rect());
    if (fill < 1) {
        // This mode takes away what lies under the path by the path's alpha; the black itself
        // doesn't show.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.fillPath(Unfilled(surface, image.rect(), fill), Qt::black);
    }
    painter.end();

    // What an opaque backdrop covers needn't be drawn.
    const bool opaque = isRectangle && fill >= 1 && surface.Corner <= 0 && surface.Base.A >= 1 && bottom.A >= 1;
    return opaque ? image.convertToFormat(QImage::Format_RGB32) : image;
}

}  // namespace orvak
