/*
 * Sets a label's text in lines, fits it to a box and paints it. Typeset joins the runs into one
 * string with font formats, Break turns that into lines, and FitInto shrinks or elides until they
 * fit; Draw then walks the stretches that Typeset recorded. Positions in `text`, in the layout and
 * in the stretches are the same numbers. Drawing and Covered read the lines as they lie, so Break
 * or FitInto must come first. TextRuler measures through short-lived blocks and caches the
 * unwrapped sizes.
 */
#include "frontend/TextBlock.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>

#include "frontend/Figures.h"
#include "frontend/Fonts.h"
#include "frontend/Pictures.h"
#include "frontend/QtTypes.h"

namespace orvak {
namespace {

constexpr float Endless = 1e6f;
// Break lets a line run over its width by this much, and Fits forgives the same, so a line that
// Break accepted isn't then refused for its width.
constexpr float Tolerance = 0.5f;
constexpr float SmallestShrink = 0.5f, ShrinkStep = 0.02f;

// In multiples of the text's size.
constexpr float IconSide = 1.1f, Overhang = 0.2f;
constexpr float WaveHeight = 0.1f, ShakeReach = 0.05f;

float CapitalHeight(Typeface face) {
    return face == Typeface::Display ? 0.64f : 0.727f;
}

// Offsets are in multiples of the text's size, and DrawLetters scales them. The letter's position
// sets its lag: a wave's phase moves 0.6 a letter, so one crest follows another after about ten
// letters (2π / 0.6 ≈ 10.5).
QPointF Displacement(const TextRun& run, int letter, Seconds time) {
    const TextEffect effect = run.Effect;
    if (effect == TextEffect::None) return {};
    if (effect == TextEffect::Wave) return {0, WaveHeight * std::sin(6 * time.count() - 0.6 * letter)};
    if (effect == TextEffect::Dangle) {
        // Each letter a pendulum hung from the line, a little behind the one before it: it swings sideways and rises
        // at the ends of its swing.
        const double angle = run.Swing * std::sin(3 * time.count() - 0.45 * letter);
        return {0.5 * std::sin(angle), 0.5 * (1 - std::cos(angle))};
    }
    const double jolt = std::floor(24 * time.count()) * 7.31 + letter * 3.17;
    return ShakeReach * QPointF(std::sin(jolt * 12.99), std::sin(jolt * 78.23));
}

bool Fits(Point size, Point room) {
    return size.X <= room.X + Tolerance && size.Y <= room.Y + Tolerance;
}

// Drops the last character or icon, and returns whether there was one.
bool DropLast(std::vector<TextRun>& runs) {
    if (runs.empty()) return false;
    // An icon's whole run goes at once, below. In a text run the UTF-8 continuation bytes go
    // before their lead byte, as A9 and then C3 for "é", so that no broken character is left.
    std::string& text = runs.back().Text;
    while (!text.empty() && (text.back() & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
    if (text.empty() || runs.back().IsIcon) runs.pop_back();
    return true;
}

}  // namespace

TextBlock::TextBlock(const Label& label) : style(label.Style()), runs(label.Runs()) {
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(style.Wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    // Typeset reads the layout's font for the size of plain runs, so this must come first.
    layout.setFont(FontFor(style));
    Typeset();
}

void TextBlock::Typeset() {
    text.clear();
    QList<QTextLayout::FormatRange> formats;
    stretches.clear();
    for (const TextRun& run : runs) {
        // A no-break space holds an icon's place as one character. QTextLayout breaks a line at a
        // line separator, not at a newline.
        const QString letters = run.IsIcon ? QString(QChar::Nbsp) : ToQt(run.Text).replace('\n', QChar::LineSeparator);
        TextStyle own = style;
        own.Size = run.Size.value_or(style.Size) * run.Scale;
        if (run.Bold) own.Heft = Weight::Bold;
        const int start = static_cast<int>(text.size()), length = static_cast<int>(letters.size());
        text += letters;
        if (own == style && !run.Italic && !run.IsIcon) {
            stretches.push_back({run, start, length, static_cast<float>(layout.font().pixelSize())});
            continue;
        }

        QFont font = FontFor(own);
        font.setItalic(run.Italic);
        const auto size = static_cast<float>(font.pixelSize());
        if (run.IsIcon) {
            // Any spacing the font brings is cleared before the blank is measured, then the gap is
            // made up: at size 20 an icon takes 22, so a blank 5 wide gets 17 more.
            font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
            font.setLetterSpacing(QFont::AbsoluteSpacing,
                                  IconSide * size - QFontMetricsF(font).horizontalAdvance(letters));
        }
        QTextCharFormat format;
        format.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
        formats.push_back({start, length, format});
        stretches.push_back({run, start, length, size});
    }
    // `text` keeps the real digits for DrawLetters, while the layout gets what WithZeros makes of
    // them. The length must stay the same, or formats and stretches would point at the wrong
    // characters. Setting the text drops the lines, so a Break must follow.
    layout.setText(ToQt(WithZeros(text.toStdString())));
    layout.setFormats(formats);
}

float TextBlock::LargestSize(const QTextLine& line) const {
    float largest = 0;
    for (const Stretch& stretch : stretches) {
        if (stretch.Start < line.textStart() + line.textLength() && line.textStart() < stretch.Start + stretch.Length) {
            largest = std::max(largest, stretch.Size);
        }
    }
    return largest > 0 ? largest : style.Size;
}

// Capitals sit in the middle of their line, whatever room the font leaves above and below them.
Point TextBlock::Break(float width) {
    Point size;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(style.Wraps ? std::min(width + Tolerance, Endless) : Endless);
        const float letters = LargestSize(line);
        // This puts a capital's middle on the line's middle: (LineSpacing + C) / 2 - C / 2 =
        // LineSpacing / 2. setPosition wants the line's top, hence the ascent taken off below.
        const float baseline = size.Y + letters * (LineSpacing + CapitalHeight(style.Face)) / 2;
        line.setPosition({0, baseline - line.ascent()});
        size = {std::max(size.X, static_cast<float>(line.naturalTextWidth())), size.Y + letters * LineSpacing};
    }
    layout.endLayout();
    return size;
}

// The fonts keep their size and the room grows instead: at shrink 0.8, a box 100 wide is a room of
// 125, and Draw scales back. Nothing resets `shrink` or restores elided runs, so fit a block once
// and make a new one for another box.
void TextBlock::FitInto(Point box) {
    Point room = box;
    Point size = Break(room.X);
    while (!Fits(size, room) && shrink > SmallestShrink) {
        shrink -= ShrinkStep;
        room = {box.X / shrink, box.Y / shrink};
        if (style.Wraps) size = Break(room.X);
    }
    if (!Fits(size, room) && !layout.text().isEmpty()) {
        Elide(room);
        size = Break(room.X);
    }

    const float lead = style.Alignment == Align::Center ? 0.5f : style.Alignment == Align::End ? 1 : 0;
    for (int i = 0; i < layout.lineCount(); ++i) {
        QTextLine line = layout.lineAt(i);
        line.setPosition({lead * (room.X - line.naturalTextWidth()), line.y() + (room.Y - size.Y) / 2});
    }
}

// Finds the longest start of the text that fits with an ellipsis after it.
void TextBlock::Elide(Point room) {
    elided = true;
    const std::vector<TextRun> whole = runs;
    const auto dropping = [&](qsizetype count) {
        runs = whole;
        while (count-- > 0 && DropLast(runs)) {
        }
        runs.push_back({.Text = "…"});
        Typeset();
        return Break(room.X);
    };
    // Halves the gap between a count that doesn't fit and one taken to fit. With 8 characters it
    // tries 4; if that fits, 2; if that doesn't, 3; if that fits, 3 are dropped.
    qsizetype tooFew = 0, enough = layout.text().size();
    while (enough - tooFew > 1) {
        const qsizetype middle = (tooFew + enough) / 2;
        (Fits(dropping(middle), room) ? enough : tooFew) = middle;
    }
    // The last count tried may be one that didn't fit, so the runs are set once more.
    dropping(enough);
}

Rect TextBlock::Covered(float overhang) const {
    QRectF covered;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const double by = overhang * LargestSize(line);
        covered |= line.naturalTextRect().adjusted(-by, -by, by, by);
    }
    const auto units = [this](double length) { return static_cast<float>(length) * shrink; };
    return {units(covered.x()), units(covered.y()), units(covered.width()), units(covered.height())};
}

Rect TextBlock::Inked() const {
    return Covered(Overhang);
}

Rect TextBlock::Lines() const {
    return Covered(0);
}

bool TextBlock::Moves() const {
    return std::ranges::any_of(runs, [](const TextRun& run) { return run.Effect != TextEffect::None; });
}

void TextBlock::Draw(QPainter& painter, float pixelsPerUnit, Seconds time) const {
    painter.scale(pixelsPerUnit * shrink, pixelsPerUnit * shrink);
    for (const Stretch& stretch : stretches) {
        const TextRun& run = stretch.Run;
        const Color ink = run.Ink ? run.Ink->WithAlpha(run.Ink->A * style.Ink.A) : style.Ink;
        painter.setPen(ToQt(ink));
        if (run.IsIcon) {
            DrawIcon(painter, stretch, ink);
        } else {
            DrawLetters(painter, stretch, time);
        }
    }
}

// Each digit is drawn by itself, and so is each letter that moves.
void TextBlock::DrawLetters(QPainter& painter, const Stretch& stretch, Seconds time) const {
    const TextEffect effect = stretch.Run.Effect;
    const auto isDigit = [this](int at) { return text[at] >= u'0' && text[at] <= u'9'; };
    const int end = stretch.Start + stretch.Length;
    for (int at = stretch.Start, next; at < end; at = next) {
        // Still text goes in whole pieces between digits, so "Lv 42" is "Lv ", "4" and "2". Moving
        // text steps by cursor positions, which keeps a surrogate pair or a combining mark with
        // its letter.
        next = effect == TextEffect::None ? at + 1 : layout.nextCursorPosition(at);
        while (effect == TextEffect::None && !isDigit(at) && next < end && !isDigit(next)) ++next;

        const QPointF offset = stretch.Size * Displacement(stretch.Run, at, time);
        for (const QGlyphRun& glyphs : layout.glyphRuns(at, next - at)) {
            painter.drawGlyphRun(offset, isDigit(at) ? AsFigure(glyphs, text[at].digitValue()) : glyphs);
        }
    }
}

// An icon is drawn on whole pixels, level with the capitals.
void TextBlock::DrawIcon(QPainter& painter, const Stretch& icon, Color ink) const {
    const QTextLine line = layout.lineForTextPosition(icon.Start);
    const double side = IconSide * icon.Size;
    const double middle = line.y() + line.ascent() - std::max(style.Size, icon.Size) * CapitalHeight(style.Face) / 2;
    const QRectF box = painter.transform().mapRect(QRectF(line.cursorToX(icon.Start), middle - side / 2, side, side));
    // The box is already in device pixels; with the matrix on, the image would be scaled twice.
    painter.setWorldMatrixEnabled(false);
    painter.drawImage(box.topLeft().toPoint(), DrawPicture(icon.Run.Text, box.size().toSize(), ink));
    painter.setWorldMatrixEnabled(true);
}

float TextRuler::Height(const Label& label, float width) {
    const Point unwrapped = Unwrapped(label);
    return label.Style().Wraps && unwrapped.X > width + Tolerance ? TextBlock(label).Break(width).Y : unwrapped.Y;
}

Point TextRuler::Unwrapped(const Label& label) {
    constexpr std::size_t MostKnown = 8192;

    // Numbers of one shape take the same room, but a digit in a tag may be a size.
    std::string shape = label.Text().find("<size") == std::string::npos ? WithZeros(label.Text()) : label.Text();
    for (auto [entry, end] = known.equal_range(shape); entry != end; ++entry) {
        if (entry->second.Style == label.Style()) return entry->second.Size;
    }
    // Sizes are returned by value, so nobody holds on to an entry when the whole cache is dropped.
    if (known.size() >= MostKnown) known.clear();
    return known.emplace(std::move(shape), Measured{label.Style(), TextBlock(label).Break(Endless)})->second.Size;
}

}  // namespace orvak
