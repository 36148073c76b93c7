/*
 * Turns markup into runs of text, each in one style, in one pass from left to right. At each '<'
 * the parser cuts out a possible tag, splits it into name and value, and either obeys it or lets
 * it through as text. Open tags are kept in a list, and the current style is worked out afresh
 * from that list whenever it changes, so closing one tag brings back what the others ask for. The
 * helpers at the end write markup, or run the same parser and keep the words.
 */
#include "engine/RichText.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

namespace orvak {
namespace {

constexpr std::size_t LongestTag = 48;
constexpr float LargestSize = 400;

constexpr std::string_view PairedTags[] = {"b", "i", "size", "color", "wave", "shake", "dangle"};
constexpr float DefaultSwing = 0.2f, WidestSwing = 1;

// "80%" gives Scale 0.8 and clears Size; "40" gives Size 40 and Scale 1. So an inner size replaces
// an outer one and never multiplies it.
bool ApplySize(TextRun& style, std::string_view value) {
    const bool percent = value.ends_with('%');
    if (percent) value.remove_suffix(1);
    float size = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), size);
    // Written as a negated range so that NaN, which from_chars can read, is refused too.
    if (error != std::errc{} || end != value.end() || !(size >= 1 && size <= LargestSize)) return false;
    style.Size = percent ? std::nullopt : std::optional(size);
    style.Scale = percent ? size / 100 : 1;
    return true;
}

bool ApplyDangle(TextRun& style, std::string_view value) {
    float swing = DefaultSwing;
    if (!value.empty()) {
        const auto [end, error] = std::from_chars(value.begin(), value.end(), swing);
        if (error != std::errc{} || end != value.end() || !(swing > 0 && swing <= WidestSwing)) return false;
    }
    style.Effect = TextEffect::Dangle;
    style.Swing = swing;
    return true;
}

struct Tag {
    std::string_view Name, Value;

    // False if this isn't an opening tag with a good value.
    bool ApplyTo(TextRun& style) const {
        if (Name == "size") return ApplySize(style, Value);
        if (Name == "color") return (style.Ink = Color::Parse(Value)).has_value();
        if (Name == "dangle") return ApplyDangle(style, Value);
        // The remaining tags take no value, so "<b=1>" stays text.
        if (!Value.empty()) return false;
        if (Name == "b") style.Bold = true;
        if (Name == "i") style.Italic = true;
        if (Name == "wave") style.Effect = TextEffect::Wave;
        if (Name == "shake") style.Effect = TextEffect::Shake;
        return std::ranges::count(PairedTags, Name) > 0;
    }
};

// The parts are views into the markup, which must outlive the parser's list of open tags.
Tag SplitTag(std::string_view inside) {
    // A dangle's one attribute stands in for its value.
    if (constexpr std::string_view dangle = "dangle a="; inside.starts_with(dangle))
        return {"dangle", inside.substr(dangle.size())};
    const std::size_t equals = inside.find('=');
    if (equals == inside.npos) return {inside, {}};
    std::string_view value = inside.substr(equals + 1);
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
    return {inside.substr(0, equals), value};
}

bool IsPictureName(std::string_view name) {
    return !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == name.npos;
}

class Parser {
public:
    std::vector<TextRun> Parse(std::string_view markup) {
        while (!markup.empty()) {
            const std::size_t close = markup.starts_with('<') ? markup.substr(0, LongestTag).find('>') : markup.npos;
            if (close != markup.npos && Obey(SplitTag(markup.substr(1, close - 1)))) {
                markup.remove_prefix(close + 1);
            } else {
                // Searching from 1 steps over a refused '<', so each turn takes at least one
                // character and the loop ends. "a<b" arrives as "a" and "<b", which Append joins
                // into one run.
                const std::string_view text = markup.substr(0, markup.find('<', 1));
                Append(text);
                markup.remove_prefix(text.size());
            }
        }
        return std::move(runs);
    }

private:
    static constexpr std::size_t DeepestNesting = 64;

    bool Obey(Tag tag) {
        if (tag.Name.starts_with('/')) return tag.Value.empty() && Close(tag.Name.substr(1));
        if (tag.Name == "icon" && IsPictureName(tag.Value)) {
            TextRun& icon = runs.emplace_back(style);
            icon.Text = tag.Value;
            icon.IsIcon = true;
            // Otherwise the text that follows would be added to the picture's name.
            continuesRun = false;
            return true;
        }
        if ((tag.Name == "br" || tag.Name == "lt") && tag.Value.empty()) {
            Append(tag.Name == "br" ? "\n" : "<");
            return true;
        }
        // The tag is tried on a throwaway run first, so a bad value leaves the style and the open
        // tags untouched.
        if (TextRun trial; open.size() == DeepestNesting || !tag.ApplyTo(trial)) return false;
        open.push_back(tag);
        Restyle();
        return true;
    }

    // Tags may close in any order, and a closing tag with nothing to close does nothing.
    bool Close(std::string_view name) {
        const auto latest = std::ranges::find(open.rbegin(), open.rend(), name, &Tag::Name);
        if (latest != open.rend()) {
            // A reverse iterator's base is one place past its element, hence the step. With
            // <b><i></b> this takes out the b and leaves the i open.
            open.erase(std::next(latest).base());
            Restyle();
        }
        return std::ranges::count(PairedTags, name) > 0;
    }

    // Tags apply in the order they were opened, so the latest color, size or effect wins.
    void Restyle() {
        style = {};
        for (const Tag& tag : open) tag.ApplyTo(style);
        continuesRun = false;
    }

    // A run is made only when text arrives, so tags with nothing between them leave no empty runs.
    void Append(std::string_view text) {
        if (!continuesRun) runs.push_back(style);
        runs.back().Text += text;
        continuesRun = true;
    }

    std::vector<TextRun> runs;
    std::vector<Tag> open;
    TextRun style;
    bool continuesRun = false;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view markup) {
    return Parser().Parse(markup);
}

// Replacing '<' is enough, as '>' means something only after it: "a<b" becomes "a<lt>b".
std::string Escaped(std::string_view text) {
    std::string markup;
    for (const char c : text) markup += c == '<' ? std::string_view("<lt>") : std::string_view(&c, 1);
    return markup;
}

// A <lt> comes back as '<', so the result is plain text and needs Escaped before it is used as
// markup again.
std::string WithoutTags(std::string_view markup) {
    std::string text;
    for (const TextRun& run : ParseRichText(markup)) {
        if (!run.IsIcon) text += run.Text;
    }
    return text;
}

std::string Colored(Color ink, std::string_view markup) {
    return fmt::format("<color={}>{}</color>", ink.Hex(), markup);
}

}  // namespace orvak
