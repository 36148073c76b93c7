/*
 * Paints a label's letters into an image for its sprite, and does so again only when its look
 * changes, or when the text moves and time has passed.
 */
#include "frontend/LabelItem.h"

#include <QPainter>

namespace orvak {

bool LabelItem::Refresh(Seconds elapsed) {
    // The default look has 0 pixels per unit, so any real scale makes the first call create the
    // block that the lines below dereference.
    if (Look next{label.Text(), label.Style(), Padded(), canvas.PixelsPerUnit()}; next != look) {
        look = std::move(next);
        block.emplace(label).FitInto(look.Box.Size());
        Paint();
    } else if (block->Moves() && elapsed > 0s) {
        Paint();
    }
    return block->Moves();
}

// Only the part of the box that has letters in it is painted.
void LabelItem::Paint() {
    constexpr int LongestSide = 8192;
    if (look.Text.empty()) return sprite.SetImage({});
    const QRect box = canvas.Pixels(block->Inked().Moved({look.Box.X, look.Box.Y}));
    QImage image = BlankImage(box.size().boundedTo({LongestSide, LongestSide}));
    if (!image.isNull()) {
        QPainter painter(&image);
        painter.translate(QPointF(look.Box.X, look.Box.Y) * look.PixelsPerUnit - box.topLeft());
        block->Draw(painter, look.PixelsPerUnit, canvas.GetScene().Now());
    }
    // Takes the image's size, so that a text cut at the longest side isn't stretched.
    sprite.SetBox({box.topLeft(), image.size()});
    sprite.SetImage(std::move(image));
}

}  // namespace orvak
