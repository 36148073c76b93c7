/*
 * Renders named pictures and colours them. DrawPicture caches the uncoloured render by name and
 * size, then multiplies a copy by the colour, so one render serves every colour. Render tries an
 * SVG first and then a glyph of the icon font, filled in white so that the multiplication yields
 * the plain colour.
 */
#include "frontend/Pictures.h"

#include <QCache>
#include <QFile>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QSvgRenderer>
#include <QTextLayout>

#include "frontend/QtTypes.h"

namespace orvak {
namespace {

constexpr int IconEm = 96;
constexpr int CachedBytes = 16 << 20;

// The icon font joins the letters of a name it knows into one glyph, which fills the em square above the baseline.
QPainterPath IconOutline(const QString& name) {
    QFont font("Material Icons");
    font.setPixelSize(IconEm);
    font.setHintingPreference(QFont::PreferNoHinting);
    QTextLayout layout(name, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();

    const QList<QGlyphRun> runs = layout.glyphRuns();
    // Any other count means that the font didn't join the letters, so the name is no icon's.
    if (runs.size() != 1 || runs[0].glyphIndexes().size() != 1) return {};
    return runs[0].rawFont().pathForGlyph(runs[0].glyphIndexes()[0]).translated(0, IconEm);
}

QImage Render(const QString& name, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    if (const QString file = ":/pictures/" + name + ".svg"; QFile::exists(file)) {
        QSvgRenderer svg(file);
        svg.setAspectRatioMode(Qt::KeepAspectRatio);
        svg.render(&painter, image.rect());
    } else if (const QPainterPath outline = IconOutline(name); !outline.isEmpty()) {
        const double side = std::min(size.width(), size.height());
        // Centres the square: in 200 by 100 the side is 100 and the shift 50 to the right. Scaling
        // first would scale the shift too.
        painter.translate((size.width() - side) / 2, (size.height() - side) / 2);
        painter.scale(side / IconEm, side / IconEm);
        painter.fillPath(outline, Qt::white);
    } else {
        qWarning("There is no picture or icon named \"%s\"", qUtf8Printable(name));
    }
    return image;
}

void Multiply(QImage& image, Color color) {
    // The pixels are premultiplied, so the tint must be as well: white times red of alpha 128
    // gives red 128 and alpha 128.
    const QColor tint = QColor::fromRgba(qPremultiply(ToQt(color).rgba()));
    const int red = tint.red(), green = tint.green(), blue = tint.blue(), alpha = tint.alpha();
    // The call to bits() detaches the image from the cached one, which stays uncoloured. Rows of
    // 32-bit pixels have no padding, so one span covers them all.
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        pixel = qRgba(qRed(pixel) * red / 255, qGreen(pixel) * green / 255, qBlue(pixel) * blue / 255,
                      qAlpha(pixel) * alpha / 255);
    }
}

}  // namespace

QImage DrawPicture(const std::string& name, QSize size, Color color) {
    if (size.isEmpty()) return {};
    static QCache<std::pair<QString, QSize>, QImage> cache(CachedBytes);
    const std::pair key{ToQt(name), size};
    const QImage* cached = cache.object(key);
    QImage image = cached ? *cached : Render(key.first, size);
    // The cache deletes at once an image above its whole limit, so the result is a copy of its
    // own. Unknown names are cached too, which spares repeated warnings.
    if (!cached) cache.insert(key, new QImage(image), image.sizeInBytes());
    Multiply(image, color);
    return image;
}

}  // namespace orvak
