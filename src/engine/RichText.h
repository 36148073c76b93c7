#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace orvak {

enum class TextEffect { None, Wave, Shake, Dangle };

// A stretch of text in one style. What is left open comes from the label.
struct TextRun {
    std::string Text;  // of an icon: the picture's name
    bool IsIcon = false;
    bool Bold = false;
    bool Italic = false;
    std::optional<float> Size;
    float Scale = 1;
    std::optional<Color> Ink;
    TextEffect Effect = TextEffect::None;
    float Swing = 0;  // of a dangle: how far its letters swing, in multiples of the text's size

    bool operator==(const TextRun&) const = default;
};

// Understands <b>, <i>, <size=40>, <size=80%>, <color=#6FCC78>, <color=red>, <wave>, <shake> and <dangle a=0.2>
// (letters hanging from the line and swinging, a as far as they swing, 0.2 without it), each up to its
// closing tag or the end, and <icon=name>, <br> and <lt>. Anything else, and a tag with a bad value, is text.
std::vector<TextRun> ParseRichText(std::string_view markup);

// Markup that shows exactly this text. Whatever a player typed or a file supplied goes through here, or into a plain
// label.
std::string Escaped(std::string_view text);

// The words that the markup shows, without tags and icons.
std::string WithoutTags(std::string_view markup);

std::string Colored(Color ink, std::string_view markup);

}  // namespace orvak
