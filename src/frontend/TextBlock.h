#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <QTextLayout>

#include "frontend/Geometry.h"

class QPainter;

namespace orvak {

// A label's runs set in lines, in canvas units. Qt only ever gets characters and fonts from it, never markup.
class TextBlock {
public:
    explicit TextBlock(const Label& label);

    // Breaks the lines for this width, if the label wraps, and returns the size they take.
    Point Break(float width);

    // Wraps and shrinks the text to fit the box. What is still too long is cut short with an ellipsis.
    void FitInto(Point box);
    float Shrink() const { return shrink; }
    bool IsElided() const { return elided; }

    // The part of the box that drawing may touch, and the part that the lines themselves take.
    Rect Inked() const;
    Rect Lines() const;
    bool Moves() const;
    void Draw(QPainter& painter, float pixelsPerUnit, Seconds time) const;

private:
    // A run's characters in the layout. An icon holds its place with one blank.
    struct Stretch {
        TextRun Run;
        int Start, Length;
        float Size;
    };

    void Typeset();
    Rect Covered(float overhang) const;
    void Elide(Point room);
    float LargestSize(const QTextLine& line) const;
    void DrawLetters(QPainter& painter, const Stretch& stretch, Seconds time) const;
    void DrawIcon(QPainter& painter, const Stretch& icon, Color ink) const;

    TextStyle style;
    std::vector<TextRun> runs;
    std::vector<Stretch> stretches;
    QString text;
    QTextLayout layout;
    float shrink = 1;
    bool elided = false;
};

// Measures labels with their real fonts, and remembers the texts it has seen lately.
class TextRuler final : public TextMeasure {
public:
    float Width(const Label& label) override { return Unwrapped(label).X; }
    float Height(const Label& label, float width) override;

private:
    struct Measured {
        TextStyle Style;
        Point Size;
    };
    Point Unwrapped(const Label& label);

    std::unordered_multimap<std::string, Measured> known;
};

}  // namespace orvak
