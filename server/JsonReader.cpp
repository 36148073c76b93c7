#include "JsonReader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include <simdjson.h>

namespace orvak::server {
namespace {

namespace od = simdjson::ondemand;
using nlohmann::json;

static_assert(bodyPadding == simdjson::SIMDJSON_PADDING);

// A save's body is 10 to 40 KB: a thread keeps a parser for bodies up to this, and any larger one gets a parser of its
// own that goes with it, so that no thread holds the room of the largest body it ever read.
constexpr std::size_t keptCapacity = 64 << 10;

std::string_view Trimmed(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
}

// The text as simdjson reads it, with its padding: where it lies when its string has the room, copied otherwise. A
// byte order mark, which nlohmann's reading allows and simdjson's doesn't, is left out.
class Padded {
public:
    explicit Padded(const std::string& text) {
        std::size_t mark = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
        if (text.capacity() - text.size() >= bodyPadding)
            view = simdjson::padded_string_view(text.data() + mark, text.size() - mark, text.capacity() - mark);
        else {
            copy = simdjson::padded_string(text.data() + mark, text.size() - mark);
            view = copy;
        }
    }
    simdjson::padded_string_view view;

private:
    simdjson::padded_string copy;
};

// A parser with room for the text, and the document it reads.
class Parsed {
public:
    explicit Parsed(const std::string& text) : padded(text) {
        if (padded.view.size() > keptCapacity) own = std::make_unique<od::parser>();
        failed = (own ? *own : Kept()).iterate(padded.view).get(document) != simdjson::SUCCESS;
    }
    bool failed;
    od::document document;

    // Whether the document's value was read to its end, nothing after it. (A lone number, string or literal can
    // leave the document's place where it began; its token must then be all there is.)
    bool Ended() {
        const char* at = nullptr;
        if (document.current_location().get(at) == simdjson::OUT_OF_BOUNDS) return true;
        std::string_view token;
        bool scalar = false;
        if (document.is_scalar().get(scalar) || !scalar || document.raw_json_token().get(token)) return false;
        return Trimmed(token) == Trimmed(std::string_view(padded.view.data(), padded.view.size()));
    }

private:
    static od::parser& Kept() {
        thread_local od::parser parser;
        return parser;
    }

    Padded padded;
    std::unique_ptr<od::parser> own;
};

bool HoldsControls(std::string_view text, bool jsonText) {
    return std::any_of(text.begin(), text.end(), [jsonText](char c) {
        auto byte = static_cast<unsigned char>(c);
        return (byte < 32 && !(jsonText && (c == '\t' || c == '\n' || c == '\r'))) || byte == 127;
    });
}

// Strings unescaped may still be ill-formed: a lone surrogate escaped as \uD800.
bool WellFormed(std::string_view text) {
    return simdjson::validate_utf8(text.data(), text.size());
}

// A name or a string as a message shows it, whatever its bytes.
std::string Quoted(std::string_view text) {
    return json(std::string(text)).dump(-1, ' ', false, json::error_handler_t::replace);
}

// Reads a body against a shape.
class ShapeReader {
public:
    explicit ShapeReader(const Limits& limits) : limits(limits) {}

    template <typename Source>
    json Object(Source& source, const Shape& shape) {
        od::json_type type;
        if (source.type().get(type)) throw NotJson();
        if (type != od::json_type::object) throw Misfit{std::string(shape.what) + " must be a JSON object"};
        od::object object;
        if (source.get_object().get(object)) throw NotJson();
        json read = json::object();
        for (auto found : object) {
            od::field field;
            std::string_view name;
            if (std::move(found).get(field) || field.unescaped_key().get(name)) throw NotJson();
            auto member = std::find_if(shape.members.begin(), shape.members.end(),
                                       [&](const Shape::Member& m) { return m.name == name; });
            if (member == shape.members.end())
                throw Misfit{std::string(shape.what) + " has an unknown member " + Quoted(name)};
            // A name given twice is refused, never read as its first value or its last: a proxy, a log or another
            // reader in front of us could take the other, and the request would be two requests.
            if (read.contains(member->name))
                throw Misfit{std::string(shape.what) + " names the member " + std::string(member->name) + " twice"};
            read[std::string(member->name)] = Member(field.value(), shape, *member);
        }
        for (const Shape::Member& member : shape.members)
            if (member.required && !read.contains(member.name))
                throw Misfit{std::string(shape.what) + " lacks the member " + std::string(member.name)};
        return read;
    }

private:
    static Misfit NotJson() { return {"The body isn't JSON"}; }
    static Misfit WrongType(const Shape& shape, const Shape::Member& member) {
        return {std::string(shape.what) + "'s member " + std::string(member.name) + " has the wrong type"};
    }

    json Member(od::value value, const Shape& shape, const Shape::Member& member) {
        od::json_type type;
        if (value.type().get(type)) throw NotJson();
        switch (member.type) {
            case Shape::Type::Text:
            case Shape::Type::JsonText:
            case Shape::Type::Secret:
                if (type != od::json_type::string) throw WrongType(shape, member);
                return String(value, member.type);
            case Shape::Type::Integer: {
                if (type != od::json_type::number) throw WrongType(shape, member);
                std::int64_t integer = 0;
                auto error = value.get_int64().get(integer);
                // A fraction, an exponent or a number past 64 bits is no integer of ours, however it is written.
                if (error == simdjson::INCORRECT_TYPE || error == simdjson::NUMBER_OUT_OF_RANGE)
                    throw WrongType(shape, member);
                if (error) throw NotJson();
                return integer;
            }
            case Shape::Type::Texts:
            case Shape::Type::Objects: {
                if (type != od::json_type::array) throw WrongType(shape, member);
                od::array array;
                if (value.get_array().get(array)) throw NotJson();
                json items = json::array();
                const std::size_t most = member.most ? limits.*member.most : SIZE_MAX;
                for (auto found : array) {
                    od::value item;
                    if (found.get(item)) throw NotJson();
                    if (member.type == Shape::Type::Objects)
                        items.push_back(Object(item, *member.items));
                    else {
                        if (item.type().get(type)) throw NotJson();
                        if (type != od::json_type::string) throw WrongType(shape, member);
                        items.push_back(String(item, Shape::Type::Text));
                    }
                    if (items.size() > most) return items;  // too many: the kind says so, and nothing more is read
                }
                return items;
            }
        }
        throw NotJson();
    }

    static std::string String(od::value& value, Shape::Type type) {
        std::string_view text;
        if (value.get_string().get(text) || !WellFormed(text)) throw NotJson();
        if (type != Shape::Type::Secret && HoldsControls(text, type == Shape::Type::JsonText))
            throw Misfit{"A text of the request holds a control character"};
        return std::string(text);
    }

    const Limits& limits;
};

// Reads any value whole, to nlohmann's.
class WholeReader {
public:
    bool controls = false;
    bool twice = false;  // an object names a member twice

    template <typename Source>
    bool Value(Source& source, json& value, int depth) {
        od::json_type type;
        if (source.type().get(type)) return false;
        switch (type) {
            case od::json_type::object: {
                od::object object;
                if (depth >= deepest || source.get_object().get(object)) return false;
                value = json::object();
                for (auto found : object) {
                    od::field field;
                    std::string_view name;
                    if (std::move(found).get(field) || field.unescaped_key().get(name) || !WellFormed(name))
                        return false;
                    controls = controls || HoldsControls(name, false);
                    if (value.contains(name)) {
                        twice = true;
                        return false;
                    }
                    od::value member = field.value();
                    if (!Value(member, value[std::string(name)], depth + 1)) return false;
                }
                return true;
            }
            case od::json_type::array: {
                od::array array;
                if (depth >= deepest || source.get_array().get(array)) return false;
                value = json::array();
                for (auto found : array) {
                    od::value item;
                    if (found.get(item) || !Value(item, value.emplace_back(), depth + 1)) return false;
                }
                return true;
            }
            case od::json_type::string: {
                std::string_view text;
                if (source.get_string().get(text) || !WellFormed(text)) return false;
                controls = controls || HoldsControls(text, false);
                value = std::string(text);
                return true;
            }
            case od::json_type::number: return Number(source, value);
            case od::json_type::boolean: {
                bool truth = false;
                if (source.get_bool().get(truth)) return false;
                value = truth;
                return true;
            }
            case od::json_type::null: {
                bool null = false;
                if (source.is_null().get(null) || !null) return false;
                value = nullptr;
                return true;
            }
        }
        return false;
    }

private:
    template <typename Source>
    static bool Number(Source& source, json& value) {
        std::string_view token = Token(source);
        // Each by its own getter: simdjson's get_number() loses a double of many digits.
        od::number_type type;
        auto error = source.get_number_type().get(type);
        if (!error) {
            std::int64_t signedValue = 0;
            std::uint64_t unsignedValue = 0;
            double doubleValue = 0;
            switch (type) {
                // To nlohmann a positive integer is unsigned, and "-0" a signed one.
                case od::number_type::signed_integer:
                    if ((error = source.get_int64().get(signedValue))) break;
                    if (token.starts_with('-'))
                        value = signedValue;
                    else
                        value = static_cast<std::uint64_t>(signedValue);
                    return true;
                case od::number_type::unsigned_integer:
                    if ((error = source.get_uint64().get(unsignedValue))) break;
                    value = unsignedValue;
                    return true;
                case od::number_type::floating_point_number:
                    if ((error = source.get_double().get(doubleValue))) break;
                    if (Integral(token))
                        value = std::int64_t{0};
                    else
                        value = doubleValue;
                    return std::isfinite(doubleValue);
            }
        }
        // An integer past 64 bits becomes a double, as nlohmann's does.
        if (!Integral(token)) return false;
        double approximately = std::strtod(std::string(token).c_str(), nullptr);
        if (!std::isfinite(approximately)) return false;
        value = approximately;
        return true;
    }

    static std::string_view Token(od::value& value) { return value.raw_json_token(); }
    static std::string_view Token(od::document& document) {
        std::string_view token;
        return document.raw_json_token().get(token) ? std::string_view() : token;
    }

    // Whether a number's token, up to the white space after it, is an integer as JSON writes one: no fraction, no
    // exponent, no leading zero.
    static bool Integral(std::string_view token) {
        token = token.substr(0, token.find_last_not_of(" \t\r\n") + 1);
        if (token.starts_with('-')) token.remove_prefix(1);
        return !token.empty() && token.find_first_not_of("0123456789") == std::string_view::npos
               && (token[0] != '0' || token.size() == 1);
    }
};

}  // namespace

json ReadBody(const std::string& text, const Shape& shape, const Limits& limits) {
    Parsed parsed(text);
    if (parsed.failed) throw Misfit{"The body isn't JSON"};
    ShapeReader reader(limits);
    json body = reader.Object(parsed.document, shape);
    if (!parsed.Ended()) throw Misfit{"The body isn't JSON"};
    return body;
}

std::optional<json> ReadJson(const std::string& text, bool* controls, bool* twice) {
    if (twice) *twice = false;
    Parsed parsed(text);
    if (parsed.failed) return std::nullopt;
    WholeReader reader;
    json value;
    if (!reader.Value(parsed.document, value, 0) || !parsed.Ended()) {
        if (twice) *twice = reader.twice;
        return std::nullopt;
    }
    if (controls) *controls = reader.controls;
    return value;
}

}  // namespace orvak::server
