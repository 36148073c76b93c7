#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Result.h"

// The saves of the oldest generation, from before the game kept its save as a document: one object of the class
// "SaveData", written by the serializer of the platform those versions ran on. Its layout is not ours to know, so the
// container is read behind this interface, which hands over names and plain values and builds nothing that the file
// names.
namespace orvak {

// A big number as those versions kept it: mantissa · 10^exponent.
struct LegacyBigNumber {
    double Mantissa = 0;
    std::int64_t Exponent = 0;

    bool operator==(const LegacyBigNumber&) const = default;
};

// The value of one member, in the type the file gives it.
using LegacyValue = std::variant<bool, std::int32_t, std::int64_t, float, double, std::string, LegacyBigNumber>;

// The object a file holds: the name of its class, and its members by name.
struct LegacyObject {
    std::string ClassName;
    std::map<std::string, LegacyValue, std::less<>> Members;
};

// Bytes in, the object out, or why not.
class LegacyReader {
public:
    virtual ~LegacyReader() = default;
    virtual Result<LegacyObject> Read(std::string_view bytes) const = 0;
};

// The reader the game ships. No such file was ever written by this game, so none can reach it, and a reader made up
// from the container's name alone would be a guess: every file is a read error, and the main save stays.
class UnreadableLegacySave final : public LegacyReader {
public:
    Result<LegacyObject> Read(std::string_view bytes) const override;
};

}  // namespace orvak
