#include <algorithm>
#include <limits>
#include <random>
#include <set>
#include <string_view>

#include <gtest/gtest.h>

#include "JsonReader.h"

namespace orvak::server {
namespace {

using nlohmann::json;

// The same value of the same types throughout: 5 unsigned isn't 5 signed, which `==` would let pass.
bool Same(const json& a, const json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto [x, y] = std::pair{a.begin(), b.begin()}; x != a.end(); ++x, ++y)
            if (x.key() != y.key() || !Same(*x, *y)) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!Same(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

// Whether a string or a name in the value holds a control character or DEL.
bool HoldsControls(const json& value) {
    auto odd = [](const std::string& text) {
        return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 32 || c == 127; });
    };
    if (value.is_string()) return odd(value.get_ref<const std::string&>());
    if (!value.is_structured()) return false;
    for (auto item = value.begin(); item != value.end(); ++item)
        if ((value.is_object() && odd(item.key())) || HoldsControls(*item)) return true;
    return false;
}

// Whether an object of the text, at any depth, names a member twice, as nlohmann's own events show it: a reading of
// ours refuses such a text, where nlohmann's keeps the last.
bool NamesTwice(const std::string& text) {
    struct Names : json::json_sax_t {
        std::vector<std::set<std::string>> open;
        bool twice = false;
        bool null() override { return true; }
        bool boolean(bool) override { return true; }
        bool number_integer(number_integer_t) override { return true; }
        bool number_unsigned(number_unsigned_t) override { return true; }
        bool number_float(number_float_t, const string_t&) override { return true; }
        bool string(string_t&) override { return true; }
        bool binary(binary_t&) override { return true; }
        bool start_object(std::size_t) override {
            open.emplace_back();
            return true;
        }
        bool key(string_t& name) override {
            twice = twice || !open.back().insert(name).second;
            return true;
        }
        bool end_object() override {
            open.pop_back();
            return true;
        }
        bool start_array(std::size_t) override { return true; }
        bool end_array() override { return true; }
        bool parse_error(std::size_t, const std::string&, const json::exception&) override { return false; }
    } names;
    return json::sax_parse(text, &names) && names.twice;
}

// Both read the text alike: both refuse it, or both read the same value; and ours tells of its control characters.
// A name given twice is ours to refuse alone.
// A text with one to three of its characters replaced, inserted or taken out, the new ones drawn from `alphabet`.
std::string Changed(std::string text, std::mt19937& random, std::string_view alphabet) {
    for (int change = 1 + static_cast<int>(random() % 3); change > 0 && !text.empty(); --change) {
        std::size_t at = random() % text.size();
        char c = alphabet[random() % alphabet.size()];
        switch (random() % 3) {
            case 0: text[at] = c; break;
            case 1: text.insert(at, 1, c); break;
            default: text.erase(at, 1);
        }
    }
    return text;
}

void ReadsAsNlohmannDoes(const std::string& text) {
    json theirs = json::parse(text, nullptr, false);
    bool controls = false;
    bool twice = false;
    std::optional<json> ours = ReadJson(text, &controls, &twice);
    const bool namesTwice = !theirs.is_discarded() && NamesTwice(text);
    ASSERT_EQ(ours.has_value(), !theirs.is_discarded() && !namesTwice) << testing::PrintToString(text);
    // (A text that isn't JSON past its repeat may be refused for either.)
    if (!theirs.is_discarded()) {
        EXPECT_EQ(twice, namesTwice) << testing::PrintToString(text);
    }
    if (ours) {
        EXPECT_TRUE(Same(*ours, theirs)) << testing::PrintToString(text) << " read as " << ours->dump();
        EXPECT_EQ(controls, HoldsControls(*ours)) << testing::PrintToString(text);
    }
}

TEST(JsonReader, ReadsWhatNlohmannReadsAndRefusesWhatItRefuses) {
    const char* cases[] = {
        // Values, white space, a byte order mark, and names given twice, at any depth, escaped or not.
        "{}", "[]", " \t\r\n[ 1 , 2 ]\n", "\xEF\xBB\xBF{\"a\":1}", "\xEF\xBB{}", "{\"a\":1,\"a\":2}", "true", "false",
        "{\"a\":1,\"b\":{\"a\":2}}", "[{\"a\":1},{\"a\":1}]", "[{\"a\":{\"b\":[{\"c\":1,\"c\":1}]}}]",
        R"({"a":1,"\u0061":2})", R"({"a":{},"b":2,"a":{}})", "null", "nul", "truex", "{\"a\" 1}", "{\"a\":1,}", "[1,]",
        "[1 2]", "{1:2}", "", " ", "[", "]", "{\"a\":[{}]}",
        // Numbers at their edges: leading zeros, signs, exponents, and integers past 64 bits.
        "0", "-0", "-0.0", "01", "-", "+1", "1.", ".5", "1e", "1e+", "1E-2", "2.5e3", "1e400", "-1e400", "1e-400",
        "9223372036854775807", "9223372036854775808", "-9223372036854775808", "-9223372036854775809",
        "18446744073709551615", "18446744073709551616", "123456789012345678901234567890", "0.1", "-12.75e-1",
        // Strings: escapes, surrogates, control characters, and UTF-8 well and ill formed.
        R"("a\"b\\c\/d\b\f\n\r\t")", R"("\u0041\u00e9\u20AC\uD83D\uDE00")", R"("\u0000")", R"("\uD83D")", R"("\uDE00")",
        R"("\uD83D\u0041")", R"("\u12G4")", R"("\u12")", R"("\x")", "\"a\tb\"", "\"a\nb\"", "\"\x7f\"",
        "\"caf\xC3\xA9\"", "\"\xE2\x82\xAC\"", "\"\xF0\x9F\x98\x80\"", "\"\xC3\"", "\"\xC0\xAF\"", "\"\xE0\x80\xAF\"",
        "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xF5\x80\x80\x80\"", "\"\x80\"", "\"\xFF\"", "\"unended",
        "\"a\" \"b\"",
        // Control characters and DEL, read from escapes, in a name as in a value.
        R"({"a\nb":1})", R"("\u007f")", R"(["a", "\u001F"])", R"({"a":"\u0020"})"};
    for (const char* text : cases) ReadsAsNlohmannDoes(text);
}

// Small changes to a request of each shape find the corners a table misses; the seed makes each run the same.
TEST(JsonReader, ReadsChangedRequestsAsNlohmannDoes) {
    const std::string seeds[] = {
        R"({"objects":[{"collection":"saves","key":"save_now","value":"{\"Cash\":\"1.5e15\",\"note\":\"caf\u00e9 \u20ac\"}"},)"
        R"({"collection":"saves","key":"save_info","value":"{\"PlayerLevel\":\"250\"}","version":"12"}]})",
        R"({"board":"cash","score":-9223372036854775808,"metadata":"{\"Cash\":\"1.50e15\"}","limit":[1,2.5e-3,true,null]})",
        "{\"email\":\"p\xC3\xA9@example.org\",\"password\":\"a long \\\"password\\\" here\"}",
        // Names given twice, nested, and one of them escaped: changes that keep or lose the repeat are both tried.
        R"({"id":"banUser","payload":{"userId":"a","reason":"x","us\u0065rId":"b"},"list":[{"k":1},{"k":2,"k":3}]})"};
    const std::string alphabet = "{}[]\",:\\/u0123456789abefnrtlsE+-. \t\n\x7f\xC3\xA9\xED\xA0\xF0\x9F\x80";
    std::mt19937 random(65);
    for (const std::string& seed : seeds) {
        ReadsAsNlohmannDoes(seed);
        for (int round = 0; round < 4000; ++round) {
            const std::string text = Changed(seed, random, alphabet);
            ReadsAsNlohmannDoes(text);
            if (HasFatalFailure()) return;
        }
    }
}

// Whether a value read by nlohmann fits a shape, by the shape's rules: an object of its members alone, each of its
// type, the required ones present, and no control character in a text the wire format keeps plain.
bool Fits(const json& value, const Shape& shape, const Limits& limits) {
    auto plain = [](const json& text, Shape::Type type) {
        if (!text.is_string()) return false;
        if (type == Shape::Type::Secret) return true;
        return std::none_of(text.get_ref<const std::string&>().begin(), text.get_ref<const std::string&>().end(),
                            [type](char c) {
                                auto byte = static_cast<unsigned char>(c);
                                bool allowed = type == Shape::Type::JsonText && (c == '\t' || c == '\n' || c == '\r');
                                return (byte < 32 && !allowed) || byte == 127;
                            });
    };
    if (!value.is_object()) return false;
    for (const auto& [name, member] : value.items()) {
        auto found = std::find_if(shape.members.begin(), shape.members.end(),
                                  [&](const Shape::Member& m) { return m.name == name; });
        if (found == shape.members.end()) return false;
        switch (found->type) {
            case Shape::Type::Text:
            case Shape::Type::JsonText:
            case Shape::Type::Secret:
                if (!plain(member, found->type)) return false;
                break;
            case Shape::Type::Integer:
                if (!member.is_number_integer()
                    || (member.is_number_unsigned()
                        && member.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max())))
                    return false;
                break;
            case Shape::Type::Texts:
            case Shape::Type::Objects:
                if (!member.is_array() || member.size() > limits.*found->most) return false;
                for (const json& item : member)
                    if (found->type == Shape::Type::Texts ? !plain(item, Shape::Type::Text)
                                                          : !Fits(item, *found->items, limits))
                        return false;
        }
    }
    return std::all_of(shape.members.begin(), shape.members.end(),
                       [&](const Shape::Member& m) { return !m.required || value.contains(m.name); });
}

// A shape's reading and nlohmann's agree: ours reads a body just when nlohmann reads it and it fits, and to the same
// value; else it refuses with a message.
void ReadsAsNlohmannFits(const std::string& text, const Shape& shape) {
    const Limits limits;
    json theirs = json::parse(text, nullptr, false);
    bool fits = !theirs.is_discarded() && !NamesTwice(text) && Fits(theirs, shape, limits);
    try {
        json ours = ReadBody(text, shape, limits);
        EXPECT_TRUE(fits) << testing::PrintToString(text) << " read as " << ours.dump();
        // A number's signedness aside, which nlohmann's == forgives.
        EXPECT_EQ(ours, theirs) << testing::PrintToString(text);
    } catch (const Misfit& misfit) {
        EXPECT_FALSE(fits) << testing::PrintToString(text) << " refused: " << misfit.message;
        EXPECT_FALSE(misfit.message.empty());
    }
}

// A write of objects and a record, as their kinds read them.
const Shape written{"An object",
                    {{"collection", Shape::Type::Text},
                     {"key", Shape::Type::Text},
                     {"value", Shape::Type::JsonText},
                     {"version", Shape::Type::Text, false},
                     {"readPermission", Shape::Type::Integer, false}}};
const Shape writing{
    "The request",
    {{.name = "objects", .type = Shape::Type::Objects, .items = &written, .most = &Limits::writeObjects}}};
const Shape record{"The request",
                   {{"board", Shape::Type::Text},
                    {"score", Shape::Type::Integer},
                    {"metadata", Shape::Type::JsonText, false},
                    {"password", Shape::Type::Secret, false},
                    {.name = "ids", .type = Shape::Type::Texts, .required = false, .most = &Limits::readIds}}};

TEST(JsonReader, ReadsChangedBodiesOfAShapeAsNlohmannDoesAndRefusesWhatDoesntFit) {
    const std::pair<std::string, const Shape*> seeds[] = {
        {R"({"objects":[{"collection":"saves","key":"save_now","value":"{\"Cash\":\"1.5e15\",\n\"note\":\"caf\u00e9\"}"},)"
         R"({"collection":"saves","key":"save_info","value":"{}","version":"12","readPermission":1}]})",
         &writing},
        {"{\"board\":\"cash\",\"score\":-9223372036854775808,\"metadata\":\"{\\\"Cash\\\":1}\",\"password\":"
         "\"a\\u0001\xC3\xA9\","
         "\"ids\":[\"a\",\"b\"]}",
         &record},
        // A repeat at the top and one inside an object of an array.
        {R"({"board":"cash","score":1,"ids":["a"],"score":999999})", &record},
        {R"({"objects":[{"collection":"saves","key":"save_now","value":"{}"},)"
         R"({"collection":"saves","key":"save_info","key":"save_now","value":"{}"}]})",
         &writing}};
    const std::string alphabet = "{}[]\",:\\/u0123456789abefnrtlsE+-. \t\n\x01\x7f\xC3\xA9\xED\xA0";
    std::mt19937 random(74);
    for (const auto& [seed, shape] : seeds) {
        if (NamesTwice(seed))
            EXPECT_THROW(ReadBody(seed, *shape, Limits()), Misfit) << seed;
        else
            EXPECT_NO_THROW(ReadBody(seed, *shape, Limits())) << seed;
        int read = 0, twiceAlone = 0;
        for (int round = 0; round < 4000; ++round) {
            const std::string text = Changed(seed, random, alphabet);
            ReadsAsNlohmannFits(text, *shape);
            if (HasFailure()) return;
            bool fits = !json::parse(text, nullptr, false).is_discarded() && Fits(json::parse(text), *shape, Limits());
            read += fits && !NamesTwice(text);
            twiceAlone += fits && NamesTwice(text);
        }
        // Both ways are tried often; from a seed with a repeat, often with nothing else wrong.
        if (NamesTwice(seed)) {
            EXPECT_GT(twiceAlone, 200) << seed;
        } else {
            EXPECT_GT(read, 200) << seed;
            EXPECT_LT(read, 3600) << seed;
        }
    }
}

TEST(JsonReader, RefusesWhatNestsTooDeep) {
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(ReadJson(nested(deepest)));
    EXPECT_FALSE(ReadJson(nested(deepest + 1)));
    EXPECT_FALSE(ReadJson(std::string(1 << 20, '[')));  // and doesn't run out of stack on the way
}

}  // namespace
}  // namespace orvak::server
