/*
 * Turns a game state into the save document, one line of JSON, with warnings for sections and
 * exponents that had to be cut to fit. The encoder copies the state, adjusts the copy and binds
 * the document's fields to it, so that the bindings can serve later calls. A slot writer first
 * gathers the fields that belong in records, and a line builder then prints named keys, records,
 * keys of later versions and unread keys in a fixed order. Both are made anew for each document,
 * while the copy stays with the encoder.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Saturate.h"
#include "save/SaveDocument.h"
#include "save/document/Bindings.h"
#include "save/document/IsoDate.h"
#include "save/document/PersistCruise.h"
#include "save/document/PersistHunt.h"
#include "save/document/PersistLoadouts.h"

namespace orvak::document {
namespace {

using Json = nlohmann::ordered_json;

// A moment before 1970 becomes 1970, and one after LastSecond becomes LastSecond, so the counts
// made from it are not negative.
DateTime InRange(DateTime time) {
    return std::clamp(time, DateTime{}, DateTime{std::chrono::seconds(LastSecond)});
}

std::int64_t UnixSeconds(DateTime time) {
    return std::chrono::floor<std::chrono::seconds>(InRange(time)).time_since_epoch().count();
}

// Both times are cut to whole steps before the subtraction, so steps are counted on the clock and
// not from ZeroPoint itself. With a ZeroPoint of 90 and a step of 60, 119 gives 1 - 1 = 0 and 120
// gives 2 - 1 = 1. Anything earlier gives 0.
std::int64_t StepsFromZeroPoint(std::int64_t unixSeconds, int step) {
    return std::max<std::int64_t>(unixSeconds / step - ZeroPoint / step, 0);
}

// Puts the fields of the records into their slots.
class SlotWriter {
public:
    explicit SlotWriter(std::vector<std::string>& warnings) : warnings(warnings) {}

    const SlotValue& operator[](Slot slot) const { return slots[slot.Index()]; }

    // Sections are merged into the slot's word, while the other codings overwrite their half of
    // the slot, so a word made of sections can't also hold a plain integer.
    void Write(const Binding& field) {
        auto& [whole, real] = slots[field.Where.Index()];
        switch (field.How) {
            case Coding::Flag: WriteSection(field, field.As<bool>()); break;
            case Coding::Section: WriteSection(field, field.As<int>()); break;
            case Coding::Selection: WriteSection(field, IndexOf(field.As<Particle>())); break;
            // Nothing is written, but the case keeps the section's place in the word from being
            // taken for an unknown coding.
            case Coding::FormerSection: break;
            case Coding::Integer: whole = field.As<int>(); break;
            case Coding::Real: real = field.As<double>(); break;
            case Coding::Amount: WriteAmount(field.Where, field.As<BD>()); break;
            case Coding::CrystalPeak:
            case Coding::TokenPeak: real = PeakWritten(field.How, field.As<double>()); break;
            case Coding::Minutes: whole = StepsFromZeroPoint(field.As<std::int64_t>(), 60); break;
            case Coding::FiveMinutes: whole = StepsFromZeroPoint(UnixSeconds(field.As<DateTime>()), 300); break;
            case Coding::Count:
            case Coding::Seconds: whole = field.As<std::int64_t>(); break;
            case Coding::Date:
            case Coding::OncePackedDate: whole = UnixSeconds(field.As<DateTime>()); break;
            // The count is in DateTime's own unit here, not in seconds as for the dates above.
            case Coding::ExactDate: whole = InRange(field.As<DateTime>()).time_since_epoch().count(); break;
            case Coding::Presets: WritePresets(field.Where, field.As<std::vector<int>>()); break;
        }
    }

private:
    // With a maximum of 15 and a shift of 4, the value 20 is cut to 15 and adds 15 << 4 = 240 to
    // the word; a negative value is cut to 0. The bits are ORed in, so writing a section twice
    // would mix its values: 5 and then 2 would leave 7.
    void WriteSection(const Binding& field, int value) {
        const int fitting = std::clamp(value, 0, field.Bits.Max());
        if (fitting != value)
            warnings.push_back(fmt::format("{} from bit {}: {} does not fit and is saved as {}", field.Where.Name(),
                                           field.Bits.Shift(), value, fitting));
        // The top section reaches the sign bit, and makes the word negative.
        slots[field.Where.Index()].Whole |= std::int32_t{fitting << field.Bits.Shift()};
    }

    // An amount takes two neighbouring slots: the mantissa goes into the Real of the first and the
    // exponent into the Whole of the next. The record's shape must therefore have a 'd' followed
    // by a slot of another type.
    void WriteAmount(Slot slot, BD amount) {
        const BD kept = AmountKept(amount, slot.Decimals());
        slots[slot.Index()].Real = kept.m;
        // Without a finite mantissa the exponent means nothing, and its slot is left as it was.
        if (!IsFinite(kept)) return;

        const int exponent = Saturate<int>(kept.e);
        if (exponent != kept.e)
            warnings.push_back(
                fmt::format("{}: the exponent {} does not fit and is saved as {}", slot.Name(), kept.e, exponent));
        slots[(slot + 1).Index()].Whole = exponent;
    }

    // A list shorter than PresetSlots leaves the remaining slots untouched, a longer one is cut,
    // and a negative preset becomes 0.
    void WritePresets(Slot slot, const std::vector<int>& presets) {
        for (int i = 0; i < PresetSlots && i < std::ssize(presets); ++i)
            slots[(slot + i).Index()].Whole = std::max(presets[i], 0);
    }

    SlotValues slots;
    std::vector<std::string>& warnings;
};

// The document's one line, written value by value as the library writes a whole object of them: the same text without
// a tree of values built and dropped at every save.
class Line {
public:
    // A key, and the colon that follows it.
    void Key(std::string_view key) {
        // Empty text marks the first key, so the opening brace is written here and a Key must come
        // before any Value.
        text += text.empty() ? '{' : ',';
        Quoted(key);
        text += ':';
    }

    // A later version's value, as it was read.
    void Value(const Json& value) { text += Dumped(value); }

    // Needed beside the integral overload, which would accept a bool too, though std::to_chars
    // takes none.
    void Value(bool flag) { text += flag ? "true" : "false"; }

    // The longest 64-bit number has 20 characters with its sign, so 24 are enough and the error
    // code needs no check.
    void Value(std::integral auto whole) {
        std::array<char, 24> digits{};
        text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), whole).ptr);
    }

    // Not a number is written as the text that says so.
    void Value(double real) {
        if (std::isfinite(real)) return Number(real);
        text += std::isnan(real) ? "\"NaN\"" : real > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    }
    void Value(float real) { Value(double{real}); }

    // The same two numbers are written under two pairs of names: 1.5e3 becomes
    // {"m":1.5,"e":3,"Mantissa":1.5,"Exponent":3}.
    void Value(BD value) {
        const auto field = [this](std::string_view key, auto member) {
            Quoted(key);
            text += ':';
            Value(member);
        };
        text += '{';
        field("m", value.m);
        text += ',';
        field("e", value.e);
        text += ',';
        field("Mantissa", value.m);
        text += ',';
        field("Exponent", value.e);
        text += '}';
    }

    void Value(DateTime time) { Quoted(ToIsoDate(InRange(time))); }
    void Value(const std::string& words) { Quoted(Bounded(words)); }

    // Written at its full size, without the limit of MaxListLength that the vectors have.
    template <class T, int First, int Last>
    void Value(const Numbered<T, First, Last>& family) {
        List(family, family.size(), [this](const T& member) { Element(member); });
    }

    template <class T>
    void Value(const std::vector<T>& list) {
        List(list, MaxListLength, [this](const T& member) { Element(member); });
    }

    // Each its own number, so that one that is no number is written as the text that says so.
    void Value(const std::vector<float>& list) {
        List(list, MaxListLength, [this](float member) { Value(member); });
    }

    // Each hunt is copied because PersistHuntRows is handed an object that isn't const; the
    // state's own stays as it is.
    void Value(const std::vector<PresentHunt>& hunts) {
        List(hunts, MaxListLength, [this](const PresentHunt& hunt) {
            PresentHunt written = hunt;
            Object([&](auto row) { PersistHuntRows(written, row); });
        });
    }

    void Value(const std::vector<CruiseReview>& reviews) {
        List(reviews, MaxListLength, [this](const CruiseReview& review) {
            CruiseReview written = review;
            Object([&](auto row) { PersistReview(written, row); });
        });
    }

    // The lanes are joined end to end, with no mark between them: {true, false} and {false, true}
    // become [true,false,false,true]. MaxListLength then counts boxes, not lanes.
    void Value(const std::vector<LaneRewardBoxes>& lanes) {
        std::vector<bool> boxes;
        for (const LaneRewardBoxes& lane : lanes) boxes.insert(boxes.end(), lane.begin(), lane.end());
        Value(boxes);
    }

    template <class Loadout>
    void Value(std::optional<Loadout> loadout) {
        if (!loadout) {
            text += "null";
            return;
        }
        Object([&](auto row) { PersistLoadout(*loadout, row); });
    }

    // A map from a kind to its value, by the kind's number, since its names may change.
    template <class Kind, class T>
    void Value(const std::map<Kind, T>& map) {
        // Keys follow the map's order, so 2 comes before 10, which sorting them as text would
        // reverse.
        Object([&](auto row) {
            for (const auto& [kind, value] : map) row(std::to_string(static_cast<int>(kind)), value);
        });
    }

    void Value(const SummerEventState& cruise) {
        SummerEventState written = cruise;
        Object([&](auto row) { PersistCruise(written, row); });
    }

    void Value(const Record& record, const SlotWriter& slots) {
        Object([&](auto row) {
            // The position in the shape gives the key, 0 being "a" and 1 being "b", and the type
            // there decides which half of the slot is printed.
            for (int letter = 0; letter < std::ssize(record.Shape.Types); ++letter) {
                const Slot slot(record, letter);
                const char key[] = {static_cast<char>('a' + letter), '\0'};
                if (slot.Type() == 'd') {
                    row(key, slots[slot].Real);
                } else {
                    row(key, slots[slot].Whole);
                }
            }
        });
    }

    // Moves the text out, so the line can't be used afterwards. Without a single key the brace was
    // not opened yet, hence "{}".
    std::string End() && { return std::move(text += text.empty() ? "{}" : "}"); }

private:
    // A name that isn't UTF-8 is saved with replacement characters.
    static std::string Dumped(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

    void Quoted(std::string_view words) {
        // Printable ASCII without quotes and backslashes needs no escaping and skips the library.
        // Bytes above 127 fail this test whether char is signed or not, and take the slower way.
        const auto plain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
        if (std::ranges::all_of(words, plain)) {
            ((text += '"') += words) += '"';
        } else {
            text += Dumped(std::string(words));
        }
    }

    // Uses the library's own conversion to get the same digits as its dump. The number must be
    // finite, which the callers check first.
    void Number(double real) {
        std::array<char, 64> digits{};
        text.append(digits.data(), nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), real));
    }

    // A list's members are written as the library writes what it is given: a number that is no number as null.
    void Element(bool flag) { Value(flag); }
    void Element(std::integral auto whole) { Value(whole); }
    void Element(std::floating_point auto real) {
        if (std::isfinite(real)) {
            Number(real);
        } else {
            text += "null";
        }
    }

    // The first `most` members.
    void List(const auto& members, std::size_t most, const auto& each) {
        text += '[';
        std::size_t count = 0;
        for (const auto& member : members) {
            // Checked before the comma is written, so a list that is cut ends cleanly after its
            // last member.
            if (count == most) break;
            if (count++ > 0) text += ',';
            each(member);
        }
        text += ']';
    }

    // Calls `fill` with what writes one key and its value.
    void Object(const auto& fill) {
        text += '{';
        // The writer handed to `fill` is copied along the way, but it holds this flag by
        // reference, so the copies agree on whether a comma is due. A nested object has a flag of
        // its own.
        bool first = true;
        fill([&](std::string_view key, const auto& member) {
            if (!std::exchange(first, false)) text += ',';
            Quoted(key);
            text += ':';
            Value(member);
        });
        text += '}';
    }

    std::string text;
};

// Text of nothing but white space becomes empty: find_last_not_of then returns npos, and npos + 1
// wraps to 0, which erases everything.
std::string Trimmed(std::string text) {
    constexpr const char* Space = " \t\n\v\f\r";
    text.erase(text.find_last_not_of(Space) + 1);
    return text.erase(0, text.find_first_not_of(Space));
}

// The few places where the document doesn't hold what the state does.
void MakeAsWritten(GameState& state, const EncodeOptions& options) {
    state.GameVersion = Trimmed(options.Version);
    if (state.bulkBuyPresetValues.empty())
        state.bulkBuyPresetValues.assign(DefaultBulkBuyPresets.begin(), DefaultBulkBuyPresets.end());
    if (options.HaulerLaneCount && state.unlockedLaneRewardBoxes.size() > *options.HaulerLaneCount)
        state.unlockedLaneRewardBoxes.resize(*options.HaulerLaneCount);

    // These two have a place that is read, but is always written as 0.
    state.EpicChestActive = false;
    state.LogEvent_New[3].TimeStamp = 0;
}

EncodedDocument Write(const GameState& state, const Bindings& bindings) {
    EncodedDocument encoded;
    SlotWriter slots(encoded.Warnings);
    // Fills the slots completely before any record is printed, since a word may be put together
    // from several fields.
    for (const Binding& field : bindings.InRecords) slots.Write(field);

    Line line;
    const auto addNamed = [&line](std::span<const NamedBinding> fields) {
        for (const NamedBinding& named : fields) {
            line.Key(named.Key);
            std::visit([&line](const auto* field) { line.Value(*field); }, named.Field);
        }
    };
    // The first HeadKeyCount named keys stand before the records, the others after them.
    addNamed(std::span(bindings.Named).first(HeadKeyCount));
    for (const Record& record : Records) {
        line.Key(record.Key);
        line.Value(record, slots);
    }
    addNamed(std::span(bindings.Named).subspan(HeadKeyCount));
    if (!state.LaterKeys.empty()) {
        // Text that doesn't parse gives a discarded value instead of an exception; it isn't an
        // object, so its keys are left out and the save goes on.
        const Json later = Json::parse(state.LaterKeys, nullptr, /*allow_exceptions=*/false);
        if (later.is_object())
            for (const auto& [key, value] : later.items()) {
                line.Key(key);
                line.Value(value);
            }
    }
    for (const UnreadKey& unread : UnreadKeys) {
        line.Key(unread.Key);
        // Parsed with exceptions on, so each Written must be valid JSON.
        line.Value(Json::parse(unread.Written));
    }
    encoded.Json = std::move(line).End();
    return encoded;
}

}  // namespace
}  // namespace orvak::document

namespace orvak {

// Fields refers to places in Written, so the two are kept together, and Written must stay where it
// is while Fields is in use.
struct DocumentEncoder::Kept {
    GameState Written;
    std::optional<document::Bindings> Fields;
};

DocumentEncoder::DocumentEncoder() : kept(std::make_unique<Kept>()) {}
// Defined here because the unique_ptr can be destroyed just where Kept is a complete type.
DocumentEncoder::~DocumentEncoder() = default;

// Assigning to Written keeps its address, which lets the bindings of the first call serve the next
// ones. Each call overwrites the shared copy, so two threads can't use one encoder at the same
// time.
EncodedDocument DocumentEncoder::Encode(const GameState& state, const EncodeOptions& options) {
    kept->Written = state;
    document::MakeAsWritten(kept->Written, options);
    if (kept->Fields) return document::Write(kept->Written, *kept->Fields);
    // Bound after MakeAsWritten, which may give the copy's lists new storage.
    const document::Bindings& fields = kept->Fields.emplace(kept->Written);
    EncodedDocument encoded = document::Write(kept->Written, fields);
    // Bindings that reach outside the copy itself could dangle after the next assignment, so they
    // are dropped and made again.
    if (!fields.LieWithin(kept->Written)) kept->Fields.reset();
    return encoded;
}

// Builds the bindings for this one call; a caller that saves repeatedly spares that work by
// keeping a DocumentEncoder.
EncodedDocument EncodeDocument(const GameState& state, const EncodeOptions& options) {
    return DocumentEncoder().Encode(state, options);
}

}  // namespace orvak
