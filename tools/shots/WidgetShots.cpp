/*
 * Builds one picture that sets the front end's pieces side by side: styled and marked-up text,
 * filled and outlined surfaces, a slider, a text field and a scrolling list of buttons. Words and
 * Filled make the leaves, and Texts, Surfaces and Rows arrange them into columns and a list. The
 * shot at the end hangs the whole tree on the scene's root, and builds it only when its function
 * runs.
 */
#include "engine/View.h"
#include "shots/Shots.h"

// Everything that the front end can draw, without the kit.

namespace orvak {
namespace {

constexpr Color Card = Color::Rgb(0x161D30), Line = Color::Rgb(0x27314B), Cyan = Color::Rgb(0x6FE3F0);

View Words(std::string_view text, const TextStyle& style = {}) {
    // The const is on the View, not on the label behind it, so the text can still be set once the
    // label is made.
    const View label = View::Of<Label>(style);
    label.As<Label>().SetText(text);
    return label;
}

// The fill is a share of the surface: panels that are plainly drawn whole pass 1, while bars and
// radials pass less.
View Filled(const Surface& surface, float fill) {
    const View image = View::Of<Image>(surface);
    image.As<Image>().SetFill(fill);
    return image;
}

// The blocks strain different parts of text layout: markup in a wrapping line, with an img tag, an
// entity and a lone less-than sign among it, then a forced line break, then a line held to a width
// of 500.
View Texts() {
    return Column({
                      Words("DATA CUBES", {.Face = Typeface::Display, .Size = 55, .Spacing = 4}),
                      Words("<b>Bold</b>, <i>italic</i>, <size=60>large</size>, <color=#6FE3F0><icon=bolt> "
                            "1.24k</color> and "
                            "<wave>waving</wave> words that run on to another line. <img src=x> &amp; <1m")
                          .Wrapping(),
                      Words("1111.11k\n2345.67k", {.Heft = Weight::SemiBold, .Size = 45}),
                      Words("A line that has to shrink to fit its box").Width(500).AlignX(Align::Start),
                  })
        .Gap(20);
}

View Surfaces() {
    const View outlined = Filled({.Base = Card, .Corner = 32}, 1);
    outlined.As<Image>().SetOutline(Cyan);
    // Both bars below share this surface and differ only in fill. The second, at 0.012, tries a
    // fill narrower than its corner: on a track 900 wide it would be about 11, against a corner of
    // 20.
    const Surface bar{.Base = Cyan, .Corner = 20, .Filling = FillMode::Bar};
    return Column({
                      Row({
                              Filled({.Base = Cyan, .Bottom = Card, .Corner = 32}, 1).Size(130),
                              Filled({.Base = Cyan, .Corner = 65, .Filling = FillMode::Radial}, 0.7f).Size(130),
                              Filled({.Line = Cyan, .LineWidth = 14, .Corner = 65, .Filling = FillMode::Radial}, 0.3f)
                                  .Size(130),
                              Filled({.Base = Cyan, .Picture = "settings"}, 1).Size(130),
                              Filled({.Base = Cyan, .Corner = 20}, 1).Size(100).Posed({.Alpha = 0.5f, .Degrees = 30}),
                              outlined.Size(130),
                          })
                          .Gap(36),
                      Filled({.Base = Line, .Corner = 20}, 1).With({Filled(bar, 0.6f).Height(24)}),
                      Filled({.Base = Line, .Corner = 20}, 1).With({Filled(bar, 0.012f).Height(24)}),
                      View::Of<Slider>(Slider::Range{}, Slider::Colors{Line, Cyan, White}),
                      View::Of<TextField>(TextField::Options{.Placeholder = "Paste a save here"}),
                  })
        .Gap(24);
}

View Rows() {
    Views rows;
    for (int level = 1; level <= 40; ++level) {
        // The label grows to take the row's spare width, which keeps the button at the far end
        // whatever the level's number of digits.
        rows.push_back(Filled({.Base = Card, .Line = Line, .LineWidth = 3, .Corner = 32}, 1)
                           .Arranged(Flow::Row)
                           .Padding(24)
                           .With({
                               Words("Level " + std::to_string(level)).Grow(),
                               View::Of<Button>(Surface{.Base = Cyan, .Corner = 24})
                                   .Padding(60, 30)
                                   .With({Words("<icon=paid> 900", {.Heft = Weight::Bold, .Ink = Black})}),
                           }));
    }
    return View::Of<ScrollList>().Gap(20).Padding(20, 0).Grow().With(rows);
}

const Shots shots{
    {"widgets",
     [](TestGame& game) {
         game.scene.Root().Add(Filled({.Base = Color::Rgb(0x0B1020), .Bottom = Color::Rgb(0x060912)}, 1)
                                   .With({Column({Texts(), Surfaces()}).Gap(30).Padding(30), Rows()}));
     }},
};

}  // namespace
}  // namespace orvak
