/*
 * Turns the text of a save into a game state, or into an error that says why it can't. Decode
 * checks length and nesting, parses, and hands the document to a Reader, whose constructor does
 * all the reading. The Reader first copies the records into a flat array of slots, then fills the
 * bound fields from those slots and from the older keys. Values out of range are mostly corrected
 * and noted in the repair log, while a Malformed exception gives up the whole document.
 * CheckIndices runs last, on the finished state, because it corrects values that the reading lets
 * through.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "save/SaveDocument.h"
#include "save/document/Bindings.h"
#include "save/document/Bounds.h"
#include "save/document/JsonValues.h"

namespace orvak::document {
namespace {

// A document nests three deep. The rest is room for keys that are skipped.
constexpr int MaxDepth = 16;

// The flag v08200, and the word of the first-opened flags.
constexpr Slot LayoutWord = "B3.g";
constexpr Slot FirstStepsWord = "Y0.p";

// Counts brackets in one flat pass before anything is parsed, so that no deeply nested value is
// ever built. Whether the brackets match is left to the parser.
bool NestsTooDeep(std::string_view json) {
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < json.size() && depth <= MaxDepth; ++i) {
        // Brackets inside a text don't count. Within one, a backslash also skips the character
        // after it, or the quote in "a\"[" would seem to end the text and the bracket would be
        // counted.
        if (json[i] == '"')
            inText = !inText;
        else if (inText)
            i += json[i] == '\\';
        else if (json[i] == '{' || json[i] == '[')
            ++depth;
        else if (json[i] == '}' || json[i] == ']')
            --depth;
    }
    return depth > MaxDepth;
}

// Overflowing a signed integer is undefined, so the builtin reports it instead. Only two operands
// of the same sign can overflow, which is why the sign of the first is enough to choose the limit:
// the maximum plus 1 stays the maximum.
std::int64_t SaturatingSum(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int64_t>;
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return a < 0 ? Limits::min() : Limits::max();
    return sum;
}

std::int64_t SecondsInRange(std::int64_t seconds) {
    return std::clamp<std::int64_t>(seconds, 0, LastSecond);
}

DateTime DateAt(std::int64_t unixSeconds) {
    return DateTime{std::chrono::seconds(SecondsInRange(unixSeconds))};
}

// The low 62 bits count tenths of a microsecond since the year 1. The top two name a time zone, taken to be UTC.
DateTime FromPackedDate(std::int64_t packed) {
    // The seconds from the start of the year 1 to 1970. A packed 621'355'968'010'000'000 gives
    // 62'135'596'801 seconds, and so one second after the start of 1970. Earlier dates come out
    // negative and DateAt raises them to 0.
    constexpr std::int64_t SecondsBefore1970 = 62'135'596'800;
    return DateAt((packed & (std::numeric_limits<std::int64_t>::max() >> 1)) / 10'000'000 - SecondsBefore1970);
}

// Every key that some layout of this game has written: today's, and the older keys of every row.
bool IsAKnownKey(std::string_view key) {
    // Built once, at the first call. The bindings need some state to point into, so a scratch one
    // serves, and the names are copied as strings because the bindings are gone when the lambda
    // returns.
    static const std::set<std::string, std::less<>> known = [] {
        std::set<std::string, std::less<>> keys;
        const auto add = [&](OlderKeys older) {
            for (const OlderTerm& term : TermsOf(older))
                for (const OlderKey& older : term.Sum) keys.insert(older.Name);
        };
        GameState state;
        const Bindings bindings(state);
        for (const Record& record : Records) keys.emplace(record.Key);
        for (const UnreadKey& unread : UnreadKeys) keys.emplace(unread.Key);
        for (const std::string_view retired : RetiredKeys) keys.emplace(retired);
        for (const Binding& field : bindings.InRecords) add(field.Older);
        for (const NamedBinding& named : bindings.Named) {
            keys.emplace(named.Key);
            add(named.Older);
        }
        for (const OlderWord& word : bindings.OlderWords) add({word.Key});
        // The Reader's constructor looks these up by itself, outside the bindings. A key read in
        // that way has to be listed here too, or it would be taken for a later version's and
        // carried along.
        for (const char* special : {"NF1", "v08208OldNewSaveCheck", "HRD HardResetsDone"}) add({special});
        return keys;
    }();
    return known.contains(key);
}

// What a later version added, kept as it came.
std::string LaterKeysOf(const Json& document) {
    Json::object_t later;
    for (const auto& [key, value] : document.items())
        if (!IsAKnownKey(key)) later.emplace(key, value);
    // An empty text, not "{}", says that there is nothing to keep. By default dump throws on
    // invalid UTF-8; with this handler it writes a replacement character.
    return later.empty() ? "" : Json(std::move(later)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Fills a state from a parsed document. Throws Malformed.
class Reader {
public:
    // The bindings point into decoded.State, so decoded must outlive this object. What the
    // constructor does depends on its order: the slots have to be filled and hasOtherKeys settled
    // before an older key is asked for.
    Reader(const Json& document, DecodedDocument& decoded)
        : document(document), bindings(decoded.State), repairs(decoded.Repairs) {
        ReadCurrentKeys();
        decoded.HasFirstSteps = slots[FirstStepsWord.Index()].Whole != 0 || OlderSum<int>({"NF1"}) >= 1;
        decoded.OlderOldNewSaveCheck = OlderFlag({"v08208OldNewSaveCheck"});
        decoded.OlderHardResets = Saturate<int>(OlderSum<int>({"HRD HardResetsDone"}));

        // Older keys that held a whole word of flags or sections. The word in the record wins
        // unless it is 0. This has to come before the fields are read, since they cut their
        // sections out of these slots.
        for (const OlderWord& word : bindings.OlderWords)
            if (std::int64_t& value = slots[word.Where.Index()].Whole; value == 0) value = OlderSum<int>({word.Key});
        // The order of InRecords matters: a FormerSection adds to what its field already holds, so
        // it must follow the binding that sets that field.
        for (const Binding& field : bindings.InRecords) ReadField(field);
        for (const NamedBinding& named : bindings.Named) {
            // An older key can only switch a flag on. std::get throws for a field of another type,
            // and Decode doesn't catch that exception, so only bool bindings may have older keys.
            if (OlderFlag(named.Older)) *std::get<bool*>(named.Field) = true;
            std::visit([&](auto* field) { bounds.Named(named, *field); }, named.Field);
        }
    }

    bool FoundAnyKey() const { return keysFound > 0; }
    bool HasOtherKeys() const { return hasOtherKeys; }
    // A record, or a key that an earlier layout kept a field under: the version, a name or a sign-in alone are no game.
    bool FoundAGame() const { return recordsFound > 0 || olderKeysFound > 0; }

private:
    // Besides reading, this counts the keys that are known today. Unread and retired keys are
    // counted without a look at their content, or their mere presence would set off the search for
    // older keys.
    void ReadCurrentKeys() {
        for (const Record& record : Records)
            recordsFound += WithKey(document, record.Key, [&](const Json& json) { ReadRecord(json, record); });
        keysFound += recordsFound;
        for (const NamedBinding& named : bindings.Named)
            keysFound += std::visit([&](auto* field) { return ReadKey(document, named.Key, *field); }, named.Field);
        for (const UnreadKey& unread : UnreadKeys) keysFound += document.contains(unread.Key);
        for (const std::string_view retired : RetiredKeys) keysFound += document.contains(retired);
        // Each key has been counted once at this point, so a shortfall means that there are
        // others, older or later: 58 found of 60 leaves two. It can't be worked out later, because
        // ValueOf raises keysFound again each time it finds a key.
        hasOtherKeys = keysFound < document.size();
    }

    void ReadRecord(const Json& json, const Record& record) {
        for (int letter = 0; letter < std::ssize(record.Shape.Types); ++letter) {
            const Slot slot(record, letter);
            SlotValue& value = slots[slot.Index()];
            if (slot.Type() == 'd') {
                ReadKey(json, slot.Key(), value.Real);
            } else if (slot.Type() == 'l') {
                ReadKey(json, slot.Key(), value.Whole);
            } else {
                // The target's type decides how ReadKey reads, so a 32-bit slot goes through an
                // int and is widened afterwards.
                int narrow = 0;
                ReadKey(json, slot.Key(), narrow);
                value.Whole = narrow;
            }
        }
    }

    void ReadField(const Binding& field) {
        const auto [whole, real] = slots[field.Where.Index()];
        // For a word of 52, a shift of 2 and a maximum of 7, the section is (52 >> 2) & 7 = 13 & 7
        // = 5. The mask also removes the sign bits that the shift brings in when the word is
        // negative.
        const std::int64_t section = (whole >> field.Bits.Shift()) & field.Bits.Max();
        const OlderKeys older = field.Older;
        switch (field.How) {
            case Coding::Flag: field.As<bool>() = OlderFlag(older) || section != 0; break;
            case Coding::Section: field.As<int>() = Bounded(field, SaturatingSum(section, OlderSum<int>(older))); break;
            // Not bounded here: a number that is no particle passes through and is put right by
            // CheckIndices.
            case Coding::Selection:
                field.As<Particle>() = Particle{Saturate<int>(section + OlderSum<int>(older))};
                break;
            case Coding::FormerSection:
                field.As<int>() = Bounded(field, SaturatingSum(section, field.As<int>()));
                break;
            case Coding::Integer: field.As<int>() = Bounded(field, SaturatingSum(whole, OlderSum<int>(older))); break;
            case Coding::Real: field.As<double>() = Bounded(field, Sound(field, PlusOlder(real, older))); break;
            case Coding::Amount: {
                // An amount takes two slots, its mantissa in a real one and its exponent in the
                // whole one after it. Where must therefore be the first of a pair, which Decimals
                // relies on too: in a BD_Particle record, slot c is letter 2, pair 1, and so has 5
                // decimals.
                const BD read = PlusOlder(AmountOf(real, slots[(field.Where + 1).Index()].Whole), older);
                field.As<BD>() = Sound(field, AmountKept(read, field.Where.Decimals()));
                break;
            }
            case Coding::CrystalPeak:
            case Coding::TokenPeak:
                // Sound comes first, so that PeakRead gets a finite number that isn't negative.
                field.As<double>() = Bounded(field, PeakRead(field.How, Sound(field, PlusOlder(real, older))));
                break;
            case Coding::Minutes: field.As<std::int64_t>() = SecondsInRange(TimeStamp(whole, 60, older)); break;
            case Coding::FiveMinutes: field.As<DateTime>() = CheckedDate(field, TimeStamp(whole, 300, older)); break;
            case Coding::Count: field.As<std::int64_t>() = Bounded(field, FirstPositive(whole, older)); break;
            case Coding::Seconds: field.As<std::int64_t>() = Bounded(field, FirstPositive(whole, older)); break;
            case Coding::Date: field.As<DateTime>() = CheckedDate(field, FirstPositive(whole, older)); break;
            case Coding::ExactDate:
                // 1'700'000'000'250 becomes 1'700'000'000 seconds and 250 milliseconds. Only the
                // whole seconds go through the check against LastSecond.
                field.As<DateTime>() = whole <= 0
                                           ? DateTime{}
                                           : CheckedDate(field, whole / 1000) + std::chrono::milliseconds(whole % 1000);
                break;
            case Coding::OncePackedDate: field.As<DateTime>() = OncePackedDate(whole, older); break;
            case Coding::Presets: field.As<std::vector<int>>() = Presets(field.Where); break;
        }
    }

    // What no game holds is brought to the nearest value that one can, and noted for the log.

    std::int64_t Bounded(const Binding& field, std::int64_t value) { return bounds.Bounded(field, value); }
    double Bounded(const Binding& field, double value) { return bounds.Bounded(field, value); }

    double Sound(const Binding& field, double value) {
        // Infinity and NaN fail the first test, negative numbers the second. All of them become 0,
        // as they would otherwise spread through each sum they enter.
        if (std::isfinite(value) && value >= 0) return value;
        repairs.Note(field.Where.Name(), fmt::format("{}", value), "0");
        return 0;
    }

    BD Sound(const Binding& field, BD amount) {
        if (Holdable(amount)) return amount;
        repairs.Note(field.Where.Name(), fmt::format("{}e{}", amount.m, amount.e), "0");
        return {};
    }

    // As the record keeps it, on its step. A save of a layout before the records held its stamps in older keys, as
    // seconds; one of the records' own that is marked as of that layout still has them in the record.
    std::int64_t TimeStamp(std::int64_t steps, int step, OlderKeys older) {
        const bool beforeV08200 = (slots[LayoutWord.Index()].Whole & 1) == 0;
        // The older seconds win if there are any. If they add up to 0 while the record has a
        // positive step count, the record is used after all.
        if (beforeV08200 && !older.Pattern.empty())
            if (const std::int64_t seconds = OlderSum<std::int64_t>(older); seconds != 0 || steps <= 0)
                return StampKept(seconds, step);
        if (steps <= 0) return 0;
        // Capping the steps before multiplying keeps the product from overflowing and the sum
        // within LastSecond. With a step of 60 the cap is 4'195'186'559. Three steps give
        // 1'691'107'200 + 180 = 1'691'107'380.
        return StampKept(ZeroPoint + std::min(steps, (LastSecond - ZeroPoint) / step) * step, step);
    }

    // Unlike Bounded, this doesn't repair a date that is too late: the exception makes Decode turn
    // down the document. A negative one is raised to 1970 by DateAt.
    static DateTime CheckedDate(const Binding& field, std::int64_t unixSeconds) {
        if (unixSeconds > LastSecond) throw Malformed{"lies after the year 9999", field.Where.Name()};
        return DateAt(unixSeconds);
    }

    DateTime OncePackedDate(std::int64_t value, OlderKeys older) {
        const std::int64_t unixSeconds = FirstPositive(value, older);
        // The size tells the two forms apart: a present-day date is some 10^9 as seconds but over
        // 6 * 10^17 when packed, far beyond LastSecond.
        if (unixSeconds <= LastSecond) return DateAt(unixSeconds);
        // back needs at least one term, so a binding with this coding must name older keys.
        return FromPackedDate(ValueOf<std::int64_t>(TermsOf(older).back()));
    }

    // Empty slots are left out and the rest close up, so 3, 0, 5 is read as the list 3, 5.
    std::vector<int> Presets(Slot first) const {
        std::vector<int> presets;
        for (int i = 0; i < PresetSlots; ++i)
            if (const std::int64_t value = slots[(first + i).Index()].Whole; value > 0)
                presets.push_back(static_cast<int>(value));
        return presets;
    }

    // The older keys. A document that has only today's keys is spared the thousands of look-ups.

    std::vector<OlderTerm> Terms(OlderKeys older) const {
        // With no terms, the methods below fall back to neutral results: false, a sum of 0, or the
        // value they were given.
        return hasOtherKeys ? TermsOf(older) : std::vector<OlderTerm>{};
    }

    // Every look-up of an older key ends here, which is how FoundAGame learns of a save without
    // records. A key that several bindings name is counted each time, so these counters only tell
    // none from some.
    template <class T>
    T ValueOf(const OlderKey& key) {
        T value;
        const bool found = ReadKey(document, key.Name, value);
        keysFound += found;
        olderKeysFound += found;
        return value;
    }

    template <class Integer>
    std::int64_t ValueOf(const OlderTerm& term) {
        std::int64_t sum = 0;
        for (const OlderKey& key : term.Sum) sum = SaturatingSum(sum, ValueOf<OlderInteger<Integer>>(key).Value);
        return sum;
    }

    // The tests compare the sum of the term's keys, while a term without a test reads its first
    // key as a bool. For Bit, a sum of 6 with operand 1 gives (6 >> 1) & 1 = 1 and holds; with
    // operand 0 it doesn't.
    bool Holds(const OlderTerm& term) {
        switch (term.TrueIf) {
            case OlderTerm::Test::Above: return ValueOf<int>(term) > term.Operand;
            case OlderTerm::Test::Equals: return ValueOf<int>(term) == term.Operand;
            case OlderTerm::Test::Bit: return (ValueOf<int>(term) >> term.Operand) & 1;
            case OlderTerm::Test::None: break;
        }
        return ValueOf<bool>(term.Sum.front());
    }

    bool OlderFlag(OlderKeys older) {
        bool any = false;
        for (const OlderTerm& term : Terms(older)) any |= Holds(term);
        return any;
    }

    template <class Integer>
    std::int64_t OlderSum(OlderKeys older) {
        std::int64_t sum = 0;
        for (const OlderTerm& term : Terms(older)) sum = SaturatingSum(sum, ValueOf<Integer>(term));
        return sum;
    }

    // Takes the first positive value and adds nothing up: a slot of 0 with terms of 0, 40 and 70
    // gives 40, and the last term isn't read.
    std::int64_t FirstPositive(std::int64_t value, OlderKeys older) {
        for (const OlderTerm& term : Terms(older))
            if (value <= 0) value = ValueOf<std::int64_t>(term);
        return std::max<std::int64_t>(value, 0);
    }

    double PlusOlder(double value, OlderKeys older) {
        // Only the first key of a term is read, here and for amounts, so several older keys have
        // to be given as separate terms.
        for (const OlderTerm& term : Terms(older)) value += ValueOf<double>(term.Sum.front());
        return value;
    }

    BD PlusOlder(BD amount, OlderKeys older) {
        for (const OlderTerm& term : Terms(older)) {
            const OlderKey& key = term.Sum.front();
            switch (key.Holds) {
                case OlderKey::Type::Own: amount += ValueOf<BD>(key); break;
                case OlderKey::Type::Double: amount += ValueOf<double>(key); break;
                case OlderKey::Type::OlderBigNumber: amount += ValueOf<OlderBigNumber>(key).Value; break;
            }
        }
        return amount;
    }

    const Json& document;
    const Bindings bindings;
    RepairLog& repairs;
    // Holds on to repairs, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    Bounds bounds{repairs, Bounds::Broken::ReadAsZero};
    // Starts out as zeros, so a record that the document lacks reads like one full of zeros.
    SlotValues slots;
    std::size_t keysFound = 0, recordsFound = 0, olderKeysFound = 0;
    bool hasOtherKeys = false;
};

Result<DecodedDocument> Decode(std::string_view json, const GameState& base) {
    if (json.size() > MaxDocumentBytes) return Error{"the document is too long to be a save"};
    if (NestsTooDeep(json)) return Error{"the document nests too deep to be a save"};
    // Without exceptions, a parse that fails returns a discarded value, which the next line tests
    // for.
    const Json document = Json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) return Error{"the document is not JSON"};
    if (!document.is_object()) return Error{"the document is not an object"};

    DecodedDocument decoded{.State = base};
    try {
        const Reader reader(document, decoded);
        if (!reader.FoundAnyKey()) return Error{"the document has none of a save's keys"};
        decoded.HoldsAGame = reader.FoundAGame();
        // Assigned in both cases, so that no later keys of base stay behind in a state read from
        // another document.
        decoded.State.LaterKeys = reader.HasOtherKeys() ? LaterKeysOf(document) : "";
    } catch (const Malformed& malformed) {
        return Error{fmt::format("\"{}\" {}", malformed.Path, malformed.Problem)};
    }
    CheckIndices(decoded.State, decoded.Repairs);
    return decoded;
}

}  // namespace

// Corrects the state in place. Each note is taken before its value is overwritten, as the log is
// to show what was found.
void CheckIndices(GameState& state, RepairLog& repairs) {
    const auto note = [&](std::string_view what, auto found, auto readAs) {
        repairs.Note(what, fmt::format("{}", found), fmt::format("{}", readAs));
    };
    if (!PerParticle<int>::Has(state.ParticleSelected)) {
        note("the selected particle", IndexOf(state.ParticleSelected), IndexOf(Particle::Alpha));
        state.ParticleSelected = Particle::Alpha;
    }
    for (int* slot : {&state.currentPerkLoadout, &state.currentTalentLoadout, &state.currentZATLoadout}) {
        if (*slot >= NoLoadout && *slot < LoadoutSlots) continue;
        note("the selected loadout", *slot, NoLoadout);
        *slot = NoLoadout;
    }
    std::vector<int*> lanes{&state.haulerMineLanesUnlocked, &state.atnasRewardLaneProgress,
                            &state.KeptHunt.atnasRewardLaneProgress};
    // The loop must go by reference: the pointers are used after it ends, and those into a copy
    // would dangle.
    for (PresentHunt& hunt : state.EarlierHunts) lanes.push_back(&hunt.atnasRewardLaneProgress);
    for (int* index : lanes) {
        // A lane of -3 becomes 0 and one of 5000 becomes 4096.
        const int bounded = std::clamp<int>(*index, 0, MaxListLength);
        if (bounded != *index) note("a lane", *index, bounded);
        *index = bounded;
    }
}

}  // namespace orvak::document

void orvak::RepairLog::Note(std::string_view where, std::string_view found, std::string_view readAs) {
    // Count goes on rising after the last line that is kept, so the log stays short and still
    // tells how many repairs there were.
    if (++Count <= Kept) Lines.push_back(fmt::format("{} held {}, read as {}", where, found, readAs));
}

orvak::Result<orvak::DecodedDocument> orvak::DecodeDocument(std::string_view json, const GameState& base) {
    return document::Decode(json, base);
}
