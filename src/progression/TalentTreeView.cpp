#include <fmt/format.h>

#include "kit/Kit.h"
#include "kit/TreeCanvas.h"
#include "progression/TalentWidgets.h"

namespace orvak {
namespace {

constexpr Point BoxSize{theme::BuyWidth, theme::RowHeight};
constexpr Point Pitch{BoxSize.X + 2 * theme::Corner, BoxSize.Y + theme::IconSize};
constexpr Point TreeSize{Pitch.X * (TalentColumns - 1) + BoxSize.X, Pitch.Y*(TalentRows - 1) + BoxSize.Y};
constexpr TreeCanvas Canvas(TreeSize);
// The level line sits at the same height in every box, so that a row reads straight across even where a bonus takes
// two lines: high enough for those to fit, low enough to look centred over one.
constexpr float FaceTop = 2 * theme::SmallGap;

Point CentreOf(const Talent& talent) {
    return {BoxSize.X / 2 + Pitch.X * static_cast<float>(talent.Column),
            BoxSize.Y / 2 + Pitch.Y * static_cast<float>(talent.Row() - 1)};
}

// A branch runs downwards, with two bends if it changes column. One that runs sideways or up gets an arrow.
Views Branch(Point from, Point to) {
    const Point middle = Midpoint(from, to);
    if (to.Y > from.Y) {
        const Point out{from.X, middle.Y}, in{to.X, middle.Y};
        if (to.X == from.X) return {Canvas.StraightStroke(from, to)};
        return {Canvas.StraightStroke(from, out), Canvas.StraightStroke(out, in), Canvas.StraightStroke(in, to)};
    }
    const char* arrow = to.Y < from.Y ? "arrow_drop_up" : to.X < from.X ? "arrow_left" : "arrow_right";
    return {Canvas.StraightStroke(from, to), Canvas.Placed(Icon(arrow, theme::Line, theme::Touch), middle)};
}

View BoxOf(const Talent& talent, TalentBox& box) {
    const View face = Column({
        Row({Icon(talent.Look), Strong().Named("level").Bind(box.LevelText)})
            .Justify(Align::Center)
            .Gap(theme::SmallGap),
        Small().Named("bonus").TextAlign(Align::Center).Bind(box.BonusText),
    });
    const auto mark = [](const char* name, Color ink) {
        const View icon = Icon(name, ink, theme::Inset).Named(name).Floating().AlignX(Align::End).AlignY(Align::End);
        return icon.Posed({.Offset = {-theme::SmallGap, -theme::SmallGap}});
    };
    return Tappable(NodeName(fmt::format("{}{}", TreeCode[talent.In], talent.Number)), OutlinedSurface(theme::Card),
                    {face.Gap(theme::SmallGap).Bind(box.Face), mark("lock", theme::QuietText).Bind(box.Lock),
                     mark("star", theme::Trophies.Accent).Bind(box.MaxStar)})
        .Padding({theme::SmallGap, FaceTop, theme::SmallGap, 0})
        .Width(BoxSize.X)
        .Height(BoxSize.Y)
        .Bind(box.Open);
}

}  // namespace

View TalentTreeView(Tree tree, TalentWidgets& widgets) {
    Views lines, boxes;
    for (const Talent& talent : TalentTable[tree]) {
        TalentBox& box = widgets.Boxes[tree][talent.Number];
        boxes.push_back(Canvas.Placed(BoxOf(talent, box), CentreOf(talent)));
        for (const int from : talent.After) {
            if (from == 0) continue;
            TalentBox::Branch& branch = box.Branches.emplace_back(TalentBox::Branch{from});
            for (const View& stroke : Branch(CentreOf(TalentTable[tree][from]), CentreOf(talent)))
                lines.push_back(stroke.Bind(branch.Strokes.emplace_back()));
        }
    }
    return Free(lines).With(boxes).Width(TreeSize.X).Height(TreeSize.Y);
}

}  // namespace orvak
