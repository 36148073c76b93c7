#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The bulk of the document is records: objects whose keys, the slots, are the letters from "a" on.
namespace orvak::document {

struct RecordShape {
    std::string_view Types;     // A letter a slot: d for a double, i for a 32-bit and l for a 64-bit integer.
    std::string_view Decimals;  // For a record of amounts, a digit a pair of slots: what its mantissa is rounded to.
};

inline constexpr RecordShape BD_Particle = {"dididididididi", "7535335"};
inline constexpr RecordShape BD_Resource = {"didididididi", "753553"};
inline constexpr RecordShape BD_Misc = {"dididididididididididididi", "3333333535555"};
inline constexpr RecordShape Muxed = {"dididddddddddiii"};
inline constexpr RecordShape Muxed2 = {"dddddddddiiiiiiii"};
inline constexpr RecordShape IntList = {"iiiiiiiiiiiiiiiiiiiiiiiiii"};
inline constexpr RecordShape LongList = {"llllllllllllllllllllllllll"};
inline constexpr RecordShape TimeStamps_1m = LongList;
inline constexpr RecordShape TimeStamps_5m = {"lllllllllllllllll"};

struct Record {
    std::string_view Key;
    RecordShape Shape;
};

// In the order in which they are written. U8 does come before U5.
// clang-format off
inline constexpr Record Records[] = {
    {"K0", BD_Particle}, {"Ka", BD_Particle}, {"Kb", BD_Particle}, {"Kc", BD_Particle}, {"Kd", BD_Particle},
    {"Ke", BD_Particle}, {"Kf", BD_Particle}, {"Kg", BD_Particle}, {"Kh", BD_Particle}, {"Ki", BD_Particle},
    {"Kj", BD_Particle},
    {"J0", BD_Resource}, {"J1", BD_Resource}, {"J2", BD_Resource}, {"J3", BD_Resource}, {"J4", BD_Resource},
    {"J5", BD_Resource},
    {"M0", BD_Misc}, {"M1", BD_Misc}, {"M2", BD_Misc}, {"M3", BD_Misc}, {"M4", BD_Misc}, {"M5", BD_Misc},
    {"M6", BD_Misc}, {"M7", BD_Misc},
    {"H0", Muxed},
    {"C0", TimeStamps_1m}, {"C1", TimeStamps_1m}, {"C2", TimeStamps_1m}, {"C3", TimeStamps_1m}, {"C4", TimeStamps_1m},
    {"D0", TimeStamps_5m},
    {"B0", IntList}, {"B1", IntList}, {"B2", IntList}, {"B3", IntList}, {"B4", IntList}, {"B5", IntList},
    {"B6", IntList},
    {"U0", IntList}, {"U1", IntList}, {"U2", IntList}, {"U3", IntList}, {"U4", IntList}, {"U8", IntList},
    {"U5", IntList}, {"U6", IntList}, {"U7", IntList}, {"U9", IntList}, {"U10", IntList}, {"U11", IntList},
    {"E1", IntList}, {"E2", IntList}, {"E3", IntList}, {"E4", IntList}, {"E5", IntList}, {"E6", IntList},
    {"E7", IntList},
    {"Y0", Muxed2}, {"doubleList", Muxed2},
    {"L0", LongList},
};
// clang-format on

// The first named keys stand before the records, and the others after them.
inline constexpr int HeadKeyCount = 2;

// The document ends with keys that always hold the same. The sign-in token in particular stays out of a text that
// players pass around, and one found there is never used.
struct UnreadKey {
    std::string_view Key;
    std::string_view Written;
};
inline constexpr UnreadKey UnreadKeys[] = {{"googleToken", "null"}, {"timeInMainScene", "0.0"}, {"timeInEvent", "0.0"}};

// Keys that earlier versions wrote and this one neither reads nor writes: what they held means nothing any more, and a
// save that still has them loses them at its next write, where a later version's keys are kept.
inline constexpr std::string_view RetiredKeys[] = {"giftsToday", "dayCredit", "dayCreditedTo", "realDay"};

// The address of a slot, written "B0.n". One that doesn't exist is a compile error.
class Slot {
public:
    static constexpr int PerRecord = 26;
    static constexpr int Count = std::size(Records) * PerRecord;

    consteval Slot(const char* address) {
        const std::string_view text = address;
        const Record* record = std::ranges::find(Records, text.substr(0, text.size() - 2), &Record::Key);
        record->Shape.Types.at(text.back() - 'a');
        index = static_cast<int>(record - Records) * PerRecord + (text.back() - 'a');
    }
    constexpr Slot(const Record& record, int letter)
        : index(static_cast<int>(&record - Records) * PerRecord + letter) {}

    // After "z" comes "a" of the next record.
    constexpr Slot operator+(int slots) const {
        return {Records[(index + slots) / PerRecord], (index + slots) % PerRecord};
    }

    constexpr int Index() const { return index; }
    constexpr char Type() const { return Owner().Shape.Types[Letter()]; }
    constexpr int Decimals() const { return Owner().Shape.Decimals[Letter() / 2] - '0'; }
    std::string Key() const { return {static_cast<char>('a' + Letter())}; }
    std::string Name() const { return std::string(Owner().Key) + '.' + Key(); }

    auto operator<=>(const Slot&) const = default;

private:
    constexpr const Record& Owner() const { return Records[index / PerRecord]; }
    constexpr int Letter() const { return index % PerRecord; }

    int index = 0;
};

// The content of every slot, by its index. A slot's type says which of the two it uses.
struct SlotValue {
    std::int64_t Whole = 0;
    double Real = 0;
};
using SlotValues = std::array<SlotValue, Slot::Count>;

// Time stamps count minutes from 2023-08-04 00:00 UTC, and no date lies after the year 9999. Both in Unix seconds.
inline constexpr std::int64_t ZeroPoint = 1'691'107'200;
inline constexpr std::int64_t LastSecond = 253'402'300'799;

// Texts and lists are bounded so that a game, whatever it has loaded, always fits a document.
inline constexpr std::size_t MaxTextBytes = 4096;
inline constexpr std::size_t MaxListLength = 4096;

// The text, cut between two characters to MaxTextBytes.
constexpr std::string_view Bounded(std::string_view text) {
    if (text.size() <= MaxTextBytes) return text;
    std::size_t length = MaxTextBytes;
    while (length > 0 && (text[length] & 0xC0) == 0x80) --length;
    return text.substr(0, length);
}

}  // namespace orvak::document
