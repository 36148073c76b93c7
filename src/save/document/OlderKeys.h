#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Earlier layouts of the document held each field under a key of its own. A row lists those keys as terms, with
// spaces between them:
//
//   Key        a value of the field's own type
//   Key/d      an amount as a double
//   Key/b      an amount as {"mantissa", "exponent"}
//   A+B        the sum of integer keys
//   A+B>0      true if that sum is positive
//   Key=2      true if the integer is 2
//   Key:5      true if bit 5 of the integer is set
//
// In the row of a run, what stands in braces counts up from member to member: {1}, {01}, {A} or {Alpha}.
namespace orvak::document {

// The older keys of one field, still as the row has them.
struct OlderKeys {
    std::string_view Pattern;
    int Step = 0;  // How far the braces have counted.
};

// The older keys of a row: one pattern for all its members, or a list with the keys of each.
class RowKeys {
public:
    RowKeys() = default;
    RowKeys(const char* pattern) : pattern(pattern) {}
    RowKeys(std::initializer_list<const char*> eachMember) : eachMember(eachMember) {}

    OlderKeys Of(std::size_t member) const {
        if (member < eachMember.size()) return {eachMember[member]};
        return {pattern, static_cast<int>(member)};
    }

private:
    std::string_view pattern;
    std::span<const char* const> eachMember;
};

struct OlderKey {
    enum class Type { Own, Double, OlderBigNumber };

    std::string Name;
    Type Holds = Type::Own;
};

struct OlderTerm {
    enum class Test { None, Above, Equals, Bit };

    std::vector<OlderKey> Sum;
    Test TrueIf = Test::None;
    int Operand = 0;
};

std::vector<OlderTerm> TermsOf(OlderKeys keys);

}  // namespace orvak::document
