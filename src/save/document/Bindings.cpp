/*
 * Turns one game state into the list of places where its fields are saved. The constructor hands
 * itself to the Persist functions, whose calls to the row methods append to the lists, most of
 * them through AddRun, which works out slot, bits and bounds for a whole run. A row holds a
 * pointer into the state, not a value, so the state must stay where it is for as long as the rows
 * are used. The free functions above the class compute the value that a rounded or stepped field
 * has after a save and a load.
 */
#include "save/document/Bindings.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <limits>

namespace orvak::document {
namespace {

// A section holds what its bits can, and a long count more than an integer. The most crystals ever held is a count of
// crystals, which an integer keeps, and the most tokens one of tokens, which a double does.
Range BoundsOf(Coding how, Section bits, Range given) {
    // Bits carry no sign, so the least is 0 whatever was given. With five bits, a last level of 40
    // is cut to 31, and one of 12 stays 12.
    if (how == Coding::Section) return {0, std::min<std::int64_t>(bits.Max(), given.Max)};
    if (how == Coding::Count || how == Coding::TokenPeak) return LongCounted;
    // Seconds, whether a moment or a length of time such as the seconds played, are read up to the last before the
    // year 10000.
    if (how == Coding::Seconds) return {0, LastSecond};
    if (how == Coding::CrystalPeak) return Counted;
    return given;
}

}  // namespace

// With two decimals, 9.996e5 rounds to a mantissa of 10, which is no normal form, and becomes 1e6;
// the sign is kept. An amount that isn't finite comes back untouched.
BD AmountKept(BD amount, int decimals) {
    if (!IsFinite(amount)) return amount;
    const BD normal = NormalForm(amount);
    const double scale = PowerOf10(decimals);
    const double mantissa = std::rint(normal.m * scale) / scale;
    if (std::abs(mantissa) < 10) return {mantissa, normal.e};
    return {std::copysign(1.0, mantissa), detail::AddExponents(normal.e, 1)};
}

namespace {

// The reading's powers, and the writing's that undoes each.
double ReadingPower(Coding how) {
    // The quotient is a float widened to a double. Writing must invert this very value, as the
    // exponent 1.7 in double precision would not quite undo it.
    return how == Coding::CrystalPeak ? double{1 / 1.7f} : 0.625;
}

// A step up or down where the power's own rounding would read the peak back a step off.
constexpr int MostNudges = 4;

}  // namespace

// Tries the reading on its own result. 32 tokens are written as about 256, which reads as 32; were
// the reading lower, the next double up would be tried.
double PeakWritten(Coding how, double peak) {
    double written = std::pow(peak, 1 / ReadingPower(how));
    for (int nudge = 0; nudge < MostNudges && std::isfinite(written); ++nudge) {
        const double read = PeakRead(how, written);
        if (read == peak) break;
        written = std::nextafter(written, read < peak ? std::numeric_limits<double>::infinity() : 0.0);
    }
    return written;
}

// Crystals are whole, and tokens have two decimals.
double PeakRead(Coding how, double written) {
    const double peak = std::pow(written, ReadingPower(how));
    if (how == Coding::CrystalPeak) return std::rint(peak);
    return std::rint(peak * 100) / 100;
}

// Rounding can lift the value read above a bound that isn't itself a whole crystal or a hundredth
// of a token, so the peak goes down one double at a time until it reads within the bound.
double MostKeptPeak(Coding how, double most) {
    double peak = most;
    while (PeakRead(how, PeakWritten(how, peak)) > most) peak = std::nextafter(peak, 0.0);
    return peak;
}

// With steps of 300, 754 seconds past the zero point become 600, and 299 become 0. The cap counts
// whole steps, so the latest stamp lies on a step too.
std::int64_t StampKept(std::int64_t unixSeconds, int step) {
    const std::int64_t steps = unixSeconds < ZeroPoint ? 0 : (unixSeconds - ZeroPoint) / step;
    return steps <= 0 ? 0 : ZeroPoint + std::min(steps, (LastSecond - ZeroPoint) / step) * step;
}

Bindings::Bindings(GameState& state) {
    InRecords.reserve(3500);
    PersistAmounts(*this, state);
    PersistTimes(*this, state);
    PersistFlags(*this, state);
    PersistSections(*this, state);
    PersistIntegers(*this, state);
    PersistNamed(*this, state);
}

// Positions count from the first member's index, and a full slot carries on into the next.
// Sections of ten bits go three to a slot, leaving two bits over: a run from index 2 has its
// second member at index 0 of the next slot. An amount has no width and takes two slots, so member
// 3 lies six slots on.
template <class T>
void Bindings::AddRun(Coding how, Slot slot, Section bits, const Fields<T>& fields, RowKeys older, Range bounds) {
    // No flag takes the sign bit.
    const int perSlot = how == Coding::Flag ? 31 : bits.Width > 0 ? 32 / bits.Width : 1;
    const int slotsEach = how == Coding::Amount ? 2 : 1;
    for (int member = 0; member < std::ssize(fields.Members); ++member) {
        const int position = bits.Index + member;
        InRecords.push_back({.How = how,
                             .Where = slot + position / perSlot * slotsEach,
                             .Bits = {bits.Width, position % perSlot},
                             .Field = fields.Members[member],
                             .Older = older.Of(member),
                             .Bounds = BoundsOf(how, bits, bounds)});
    }
}

void Bindings::Flags(Slot slot, int bit, const Fields<bool>& fields, RowKeys older) {
    AddRun(Coding::Flag, slot, {1, bit}, fields, older);
}

void Bindings::Sections(Slot slot, Section first, const Fields<int>& fields, RowKeys older, Range bounds) {
    AddRun(Coding::Section, slot, first, fields, older, bounds);
}

void Bindings::Sections(Slot slot, Section first, const Fields<int>& fields, RowKeys older,
                        std::span<const int> lastLevels) {
    assert(lastLevels.size() == fields.Members.size());
    AddRun(Coding::Section, slot, first, fields, older);
    // Taken only after the run is added, since growing the vector may move its rows.
    const auto run = std::span(InRecords).last(lastLevels.size());
    for (std::size_t member = 0; member < run.size(); ++member)
        run[member].Bounds = BoundsOf(Coding::Section, first, {0, lastLevels[member]});
}

void Bindings::FormerSections(Slot slot, Section first, const Fields<int>& fields, Range bounds) {
    // This coding passes the bounds on as given, not cut to what the bits hold.
    AddRun(Coding::FormerSection, slot, first, fields, {}, bounds);
}

void Bindings::Integers(Slot slot, const Fields<int>& fields, RowKeys older, Range bounds) {
    AddRun(Coding::Integer, slot, {}, fields, older, bounds);
}

void Bindings::Doubles(Slot slot, const Fields<double>& fields, RowKeys older, Range bounds) {
    AddRun(Coding::Real, slot, {}, fields, older, bounds);
}

void Bindings::Amounts(Slot slot, const Fields<BD>& fields, RowKeys older) {
    AddRun(Coding::Amount, slot, {}, fields, older);
}

void Bindings::Minutes(Slot slot, const Fields<std::int64_t>& fields, RowKeys older) {
    AddRun(Coding::Minutes, slot, {}, fields, older);
}

void Bindings::FiveMinutes(Slot slot, const Fields<DateTime>& fields, RowKeys older) {
    AddRun(Coding::FiveMinutes, slot, {}, fields, older);
}

// Bypasses AddRun, so the bits are used as they stand, without carrying into another slot. A
// coding without bounds of its own gets the default range of a level.
void Bindings::One(Slot slot, Coding how, SlotField field, std::string_view older, Section bits) {
    InRecords.push_back({how, slot, bits, field, {older}, BoundsOf(how, bits, {})});
}

void Bindings::Key(std::string_view key, NamedField field, std::string_view older, Range bounds) {
    Named.push_back({key, field, {older}, bounds});
}

void Bindings::Words(Slot slot, std::initializer_list<std::string_view> olderKeys) {
    for (int next = 0; std::string_view key : olderKeys) OlderWords.push_back({slot + next++, key});
}

// An element of a vector lies in the vector's own storage, outside the state's bytes, and so fails
// here, while the vector itself passes.
bool Bindings::LieWithin(const GameState& state) const {
    const auto within = [&state](const auto* field) {
        const auto* at = reinterpret_cast<const std::byte*>(field);
        const auto* first = reinterpret_cast<const std::byte*>(&state);
        return at >= first && at + sizeof(*field) <= first + sizeof(state);
    };
    return std::ranges::all_of(InRecords, [&](const Binding& field) { return std::visit(within, field.Field); })
           && std::ranges::all_of(Named, [&](const NamedBinding& named) { return std::visit(within, named.Field); });
}

}  // namespace orvak::document
