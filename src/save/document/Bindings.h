#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/state/GameState.h"
#include "save/document/Fields.h"
#include "save/document/OlderKeys.h"
#include "save/document/Records.h"

namespace orvak::document {

// Some bits of a 32-bit slot.
struct Section {
    int Width = 0;
    int Index = 0;  // Among the sections of that width, from bit 0.

    constexpr int Shift() const { return Width * Index; }
    constexpr int Max() const { return (1 << Width) - 1; }
};

// clang-format off
constexpr Section Tiny(int index) { return {3, index}; }
constexpr Section Nib(int index) { return {4, index}; }
constexpr Section Big(int index) { return {5, index}; }
constexpr Section Qnib(int index) { return {6, index}; }
constexpr Section Byte(int index) { return {8, index}; }
constexpr Section Lrg(int index) { return {10, index}; }
// clang-format on

// How a field lies in its slot, and how its older keys join it on reading.
enum class Coding {
    Flag,            // bool: one bit. Any older term sets it.
    Section,         // int: a section. Older terms are added, here and down to the peaks.
    Selection,       // Particle: a section.
    FormerSection,   // int: where an earlier layout had the field. Never written; added on reading.
    Integer,         // int.
    Real,            // double.
    Amount,          // BD: a rounded mantissa, and the exponent in the next slot.
    CrystalPeak,     // double: raised to the power 1.7.
    TokenPeak,       // double: raised to the power 1.6.
    Minutes,         // int64 Unix seconds: minutes from the zero point. Before v08200 the older terms stand in.
    FiveMinutes,     // DateTime: the same in steps of five minutes.
    Count,           // int64. From here on, the first positive of the slot and the older terms counts.
    Seconds,         // int64: Unix seconds, or a length of time.
    Date,            // DateTime: Unix seconds.
    OncePackedDate,  // DateTime: the same, but its last older key may hold ticks since the year 1.
    ExactDate,       // DateTime: Unix milliseconds, for a moment that must read back as it was, not a second off.
    Presets,         // The bulk-buy presets, in PresetSlots slots.
};

inline constexpr int PresetSlots = 8;

// An amount as its pair of slots keeps it: in normal form, the mantissa rounded, halves to even, to the pair's
// decimals, and one that the rounding carried to 10 carried on into the exponent. The reader keeps what it reads so,
// and the writer writes so, and a game read from a save saves as that save.
BD AmountKept(BD amount, int decimals);

// The most crystals and tokens ever held, as their slot keeps them and as it is read back. The reading's powers are
// single precision, 1/1.7 and 0.625, and rounded; the writing's is their exact inverse, so that a peak that was read
// comes back as it was, and not a little lower with every load, 10^9 crystals a few hundred.
double PeakWritten(Coding how, double peak);
double PeakRead(Coding how, double written);
// The most a peak may be for its save to read back within `most`: play stops it there, where the reader would bring
// one above `most` down to it and note that for the log.
double MostKeptPeak(Coding how, double most);

// A time stamp as a record of steps of `step` seconds from the zero point keeps it: on its step, none before the first
// step after the zero point (which is "never"), and none past the last before the year 10000.
std::int64_t StampKept(std::int64_t unixSeconds, int step);

// Where the game's levels and counts can be: far above what a veteran's game holds (levels of a few thousand, counts of
// tens of thousands), and low enough that every feature's arithmetic on them stays within its types. A save holding
// more holds no game's number, and the reader brings it to the nearest bound.
inline constexpr std::int64_t MostLevel = 20'000;
inline constexpr std::int64_t MostCount = (1 << 24) - 1;
inline constexpr std::int64_t MostLongCount = std::int64_t{1} << 40;
inline constexpr std::int64_t MostWholeDouble = std::int64_t{1} << 53;  // every whole number up to it has a double
// The game's own check of its amounts counts one at 1e9999 or more as broken, and zeroes it; a veteran's largest is
// near 1e200.
inline constexpr BD MostAmount{1, 9999};

// The values a level, count, index or double is read into.
struct Range {
    std::int64_t Min = 0;
    std::int64_t Max = MostLevel;

    constexpr std::int64_t Clamp(std::int64_t value) const { return value < Min ? Min : value > Max ? Max : value; }
};

// A statistic, a stock or a tally, which grows with every hour played.
inline constexpr Range Counted = {0, MostCount};

// An identity or a selection that the reader checks by itself: any value of its integer reads as it is.
inline constexpr Range AnyValue = {INT32_MIN, INT32_MAX};

// A count that a long or a double holds: of seconds, minutes or tokens, all time.
inline constexpr Range LongCounted = {0, MostLongCount};

using SlotField = std::variant<bool*, int*, std::int64_t*, double*, BD*, DateTime*, Particle*, std::vector<int>*>;
using NamedField =
    std::variant<bool*, int*, float*, double*, BD*, DateTime*, std::string*, std::vector<bool>*, std::vector<int>*,
                 std::vector<LaneRewardBoxes>*, std::optional<PerkLoadout>*, std::optional<TalentLoadout>*,
                 std::optional<ZATLoadout>*, SummerEventState*, std::vector<PresentHunt>*>;

// A field of the state and its place in a record.
struct Binding {
    Coding How;
    Slot Where;
    Section Bits;  // No width if the field has the slot to itself.
    SlotField Field;
    OlderKeys Older;
    Range Bounds;  // For a section, an integer, a count or a double.

    template <class T>
    T& As() const {
        return *std::get<T*>(Field);
    }
};

// A field with a key of its own.
struct NamedBinding {
    std::string_view Key;
    NamedField Field;
    OlderKeys Older;  // Only a flag can have any.
    Range Bounds;     // For an integer, or the entries of a list of them; a loadout's are levels.
};

// The key under which an earlier layout had a whole word of flags or sections. It stands in when the slot is 0.
struct OlderWord {
    Slot Where;
    std::string_view Key;
};

// Where every saved field of one state goes. The writer, the reader and the tests all work from this one list.
class Bindings {
public:
    explicit Bindings(GameState& state);

    std::vector<Binding> InRecords;
    std::vector<NamedBinding> Named;  // In the order in which they are written.
    std::vector<OlderWord> OlderWords;

    // The rows. A run goes on into the next slot when one is full, and from "z" into the next record.
    void Flags(Slot slot, int bit, const Fields<bool>& fields, RowKeys older = {});
    void Sections(Slot slot, Section first, const Fields<int>& fields, RowKeys older = {}, Range bounds = AnyValue);
    // A run whose members end at last levels of their own, one each.
    void Sections(Slot slot, Section first, const Fields<int>& fields, RowKeys older, std::span<const int> lastLevels);
    void FormerSections(Slot slot, Section first, const Fields<int>& fields, Range bounds = {});
    void Integers(Slot slot, const Fields<int>& fields, RowKeys older = {}, Range bounds = {});
    void Doubles(Slot slot, const Fields<double>& fields, RowKeys older, Range bounds);
    void Amounts(Slot slot, const Fields<BD>& fields, RowKeys older = {});
    void Minutes(Slot slot, const Fields<std::int64_t>& fields, RowKeys older = {});
    void FiveMinutes(Slot slot, const Fields<DateTime>& fields, RowKeys older = {});
    void One(Slot slot, Coding how, SlotField field, std::string_view older = {}, Section bits = {});
    void Key(std::string_view key, NamedField field, std::string_view older = {}, Range bounds = Counted);
    void Words(Slot slot, std::initializer_list<std::string_view> olderKeys);

    // Whether every field lies within the state itself, where a copy assigned over it keeps them and the rows stay
    // true however its lists grow, rather than in what one of its lists holds.
    bool LieWithin(const GameState& state) const;

private:
    template <class T>
    void AddRun(Coding how, Slot slot, Section bits, const Fields<T>& fields, RowKeys older, Range bounds = {});
};

// The rows of the document, each in the file of its name.
void PersistAmounts(Bindings& doc, GameState& s);
void PersistTimes(Bindings& doc, GameState& s);
void PersistFlags(Bindings& doc, GameState& s);
void PersistSections(Bindings& doc, GameState& s);
void PersistIntegers(Bindings& doc, GameState& s);
void PersistNamed(Bindings& doc, GameState& s);

}  // namespace orvak::document
