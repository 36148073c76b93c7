/*
 * Checks how markup becomes a list of text runs, each with the style open at that point, and how
 * colours are read. A tag that is unknown or has a bad value stays in the text as written.
 */
#include <gmock/gmock.h>

#include "engine/RichText.h"

namespace orvak {

TEST(RichText, TagsNestAndCloseInAnyOrder) {
    const Color green = Color::Rgba(0x00FF0080);
    // Closing b leaves the colour open, so c is green at half size but not bold. The unmatched
    // </i> vanishes, and <br> becomes the newline in d's run.
    EXPECT_THAT(ParseRichText("a<b><color=#00FF0080>b</b><size=50%>c</color><icon=paid></size></i>d<br>"),
                testing::ElementsAre(TextRun{.Text = "a"}, TextRun{.Text = "b", .Bold = true, .Ink = green},
                                     TextRun{.Text = "c", .Scale = 0.5f, .Ink = green},
                                     TextRun{.Text = "paid", .IsIcon = true, .Scale = 0.5f}, TextRun{.Text = "d\n"}));
}

TEST(RichText, ADangleSwingsAsFarAsItsAttributeSays) {
    const TextRun hung{.Text = "b", .Effect = TextEffect::Dangle, .Swing = 0.5f};
    // Without an attribute the swing is 0.2, and a tag left open lasts to the end of the text.
    EXPECT_THAT(ParseRichText("a<dangle a=0.5>b</dangle>c<dangle>d"),
                testing::ElementsAre(TextRun{.Text = "a"}, hung, TextRun{.Text = "c"},
                                     TextRun{.Text = "d", .Effect = TextEffect::Dangle, .Swing = 0.2f}));
    for (const std::string text : {"<dangle a=0>", "<dangle a=2>", "<dangle a=x>", "<dangle b=1>"})
        EXPECT_THAT(ParseRichText(text), testing::ElementsAre(TextRun{.Text = text}));
}

TEST(RichText, WhatIsNotAKnownTagIsText) {
    for (const std::string text : {"<1m", "a -> b & c", "<", "<>", "<b", "<<<", "<img src=x>", "</html>", "<b=1>",
                                   "<size=1e9>", "<size=nan>", "<size=-4>", "<color=#12>", "<color>", "<icon=../x>"}) {
        EXPECT_THAT(ParseRichText(text), testing::ElementsAre(TextRun{.Text = text}));
    }
}

TEST(RichText, AnEscapedNameCannotStyleItsLabel) {
    const std::string name = "</b><size=400><lt>";
    // The name tries to close the bold around it, yet comes back letter for letter as one bold
    // run, its own <lt> included.
    EXPECT_THAT(ParseRichText("<b>" + Escaped(name) + "</b>"),
                testing::ElementsAre(TextRun{.Text = name, .Bold = true}));
}

TEST(Color, HueRunsFromRedThroughGreenToBlue) {
    EXPECT_EQ(Color::Hsv(0, 1, 1).Hex(), "#FF0000FF");
    EXPECT_EQ(Color::Hsv(0.5f, 1, 1).Hex(), "#00FFFFFF");
    // The largest channel is 0.8, or CC, and the smallest 0.8 * (1 - 0.5) = 0.4, or 66; hue 0.75
    // lies midway from blue to magenta, so red is halfway between them, 99.
    EXPECT_EQ(Color::Hsv(0.75f, 0.5f, 0.8f).Hex(), "#9966CCFF");
    EXPECT_EQ(Color::Parse("#F80"), Color::Rgb(0xFF8800));
}

}  // namespace orvak
