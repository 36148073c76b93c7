/*
 * Puts another digit's glyph where a zero was laid out, reading the font's GSUB table by hand to
 * find it. WithZeros makes the text to lay out, and AsFigure later swaps one zero at a time. A
 * font's ten glyphs are looked up once and kept under its family and style name.
 */
#include "frontend/Figures.h"

#include <QHash>
#include <QRawFont>

namespace orvak {
namespace {

// A place in an OpenType table, which is made of big-endian 16-bit words. Past its end all is zero.
struct Table {
    // Only a view: the QByteArray behind it has to outlive each table taken from it.
    QByteArrayView Bytes;

    quint32 operator[](qsizetype word) const {
        return 2 * word + 1 < Bytes.size() ? quint8(Bytes[2 * word]) << 8 | quint8(Bytes[2 * word + 1]) : 0;
    }
    Table At(quint32 offset) const { return {Bytes.sliced(std::min<qsizetype>(offset, Bytes.size()))}; }
    Table Linked(qsizetype word) const { return At((*this)[word]); }
};

// A coverage table lists glyphs either one by one or in ranges.
std::optional<quint32> CoverageIndex(Table coverage, quint32 glyph) {
    for (quint32 i = 0; i < coverage[1]; ++i) {
        if (coverage[0] == 1 && coverage[2 + i] == glyph) return i;
        // A range is three words: first glyph, last glyph, and the first one's index. With 20, 29
        // and 5, glyph 23 has index 5 + 23 - 20 = 8.
        const quint32 first = coverage[2 + 3 * i], last = coverage[3 + 3 * i];
        if (coverage[0] == 2 && first <= glyph && glyph <= last) return coverage[4 + 3 * i] + glyph - first;
    }
    return std::nullopt;
}

quint32 Substituted(Table lookup, quint32 glyph) {
    constexpr quint32 Single = 1, Extension = 7;
    for (quint32 i = 0; i < lookup[2]; ++i) {
        Table rule = lookup.Linked(3 + i);
        if ((lookup[0] == Extension ? rule[1] : lookup[0]) != Single) break;
        // An extension only points at the real rule, by a 32-bit offset split over two words.
        if (lookup[0] == Extension) rule = rule.At(rule[2] << 16 | rule[3]);
        if (const auto index = CoverageIndex(rule.Linked(1), glyph)) {
            // Format 1 adds a delta that wraps at 16 bits: glyph 20 with 0xFFFE gives 18. Format 2
            // lists the substitutes by coverage index.
            return rule[0] == 1 ? (glyph + rule[2]) & 0xFFFF : rule[3 + *index];
        }
    }
    return glyph;
}

// The glyphs of 0 to 9 under the font's "tnum" feature, or its usual ones if it has none.
QList<quint32> TabularFigures(const QRawFont& font) {
    QList<quint32> figures = font.glyphIndexesForString("0123456789");
    const QByteArray bytes = font.fontTable("GSUB");
    const Table features = Table{bytes}.Linked(3), lookups = Table{bytes}.Linked(4);
    for (quint32 i = 0; i < features[0]; ++i) {
        // Records of a four-byte tag and a two-byte offset follow a two-byte count: the third has
        // its tag at byte 14 and its offset in word 9.
        if (!features.At(2 + 6 * i).Bytes.startsWith("tnum")) continue;
        const Table feature = features.Linked(3 + 3 * i);
        for (quint32 k = 0; k < feature[1]; ++k) {
            for (quint32& figure : figures) figure = Substituted(lookups.Linked(1 + feature[2 + k]), figure);
        }
        break;
    }
    return figures;
}

}  // namespace

std::string WithZeros(std::string_view text) {
    std::string zeroed(text);
    // One byte replaces one byte, so offsets into the result also fit the original text.
    std::ranges::replace_if(
        zeroed, [](char letter) { return letter >= '1' && letter <= '9'; }, '0');
    return zeroed;
}

QGlyphRun AsFigure(QGlyphRun zero, int digit) {
    QList<quint32> glyphs = zero.glyphIndexes();
    if (glyphs.empty()) return zero;
    const QRawFont font = zero.rawFont();
    static QHash<QString, QList<quint32>> known;
    QList<quint32>& figures = known[font.familyName() + font.styleName()];
    if (figures.empty()) figures = TabularFigures(font);

    const quint32 figure = figures.value(digit);
    const QList<QPointF> widths = font.advancesForGlyphIndexes({glyphs[0], figure}, QRawFont::UseDesignMetrics);
    zero.setGlyphIndexes({figure});
    // Centres the figure in the zero's room: if the zero is 10 wide and the figure 6, it moves
    // right by 2.
    zero.setPositions({zero.positions().front() + (widths[0] - widths[1]) / 2});
    return zero;
}

}  // namespace orvak
