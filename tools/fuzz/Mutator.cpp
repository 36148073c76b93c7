/*
 * Damages saves at two levels: raw bytes, and JSON values or older keys that a parser may still
 * accept. The constructor collects the older keys from the save bindings, each with the kind of
 * value it suits. Every choice is drawn through Below from one seeded generator, so adding,
 * dropping or reordering a draw changes what a seed produces.
 */
#include "Mutator.h"

#include <fmt/format.h>

#include "save/document/Bindings.h"

namespace orvak {
namespace {

// clang-format off
constexpr const char* Numbers[] = {
    "0", "1", "-1", "2", "3", "10", "15", "1024", "2147483647", "-2147483648", "2147483648", "253402300799",
    "253402300800", "5250000000000000000", "9223372036854775807", "-9223372036854775808", "18446744073709551615",
    "0.5", "-0.0", "10.0", "1e308", "-1e308", "5e-324", "\"NaN\"", "\"Infinity\"", "\"-Infinity\""};
constexpr const char* OtherValues[] = {
    "null", "true", "false", "\"\"", "\"\\u0000\\ud83d\\ude00\"", "\"\\ud800\"", "\"\xff\"", "1e999", "[]", "{}", "[true]",
    "[-1,2147483647]", "[[]]", "{\"redPerks\":null,\"zatLevels\":[1]}", "[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]",
    "\"0001-01-01T00:00:00\"", "\"9999-12-31T23:59:59.9999999-14:00\"", "\"2024-02-30T00:00:00Z\""};
// clang-format on

// Where the value that starts at `start` ends, roughly: texts may hold brackets too.
std::size_t EndOfValue(const std::string& document, std::size_t start) {
    // Ends at a comma outside inner brackets, or at the bracket that closes the enclosing object.
    // In {"a":[1,2],"b":3} the value at 5 runs to the comma at 10, and the one at 15 to the brace
    // at 16, where depth falls to -1.
    int depth = 0;
    for (std::size_t i = start; i < document.size(); ++i) {
        const char character = document[i];
        depth += (character == '{' || character == '[') - (character == '}' || character == ']');
        if (depth < 0 || (depth == 0 && character == ',')) return i;
    }
    return document.size();
}

}  // namespace

Mutator::Mutator(std::uint64_t seed) : random(seed) {
    using namespace document;
    // The state serves only to build the bindings; both go when the constructor returns, so the
    // key names are kept as strings of their own.
    GameState state;
    const Bindings bindings(state);
    for (const OlderWord& word : bindings.OlderWords) olderKeys.push_back({std::string(word.Key), OlderKey::Number});
    for (const Binding& field : bindings.InRecords)
        for (const OlderTerm& term : TermsOf(field.Older))
            for (const auto& key : term.Sum) {
                // A flag read through a test, and an amount whose older key held a double, are
                // given plain numbers instead.
                const bool isFlag = field.How == Coding::Flag && term.TrueIf == OlderTerm::Test::None;
                const bool isAmount = field.How == Coding::Amount && key.Holds != document::OlderKey::Type::Double;
                olderKeys.push_back({key.Name, isFlag     ? OlderKey::Flag
                                               : isAmount ? OlderKey::Amount
                                                          : OlderKey::Number});
            }
}

void Mutator::DamageBytes(std::string& text) {
    // Below divides by its limit, so an empty text must stop here; the cut in the last case can
    // leave one for the next round of damage.
    if (text.empty()) return;
    const std::size_t at = Below(text.size());
    const std::size_t length = 1 + Below(64);
    switch (Below(5)) {
        case 0: text[at] ^= 1 << Below(8); break;
        case 1: text.insert(at, 1, static_cast<char>(Below(256))); break;
        case 2: text.erase(at, length); break;
        case 3: text.insert(at, text.substr(Below(text.size()), length)); break;
        default: text.resize(at); break;
    }
}

void Mutator::ReplaceValue(std::string& document) {
    if (document.empty()) return;
    // The search doesn't wrap round: from beyond the last key it finds nothing, and the document
    // stays as it was.
    const std::size_t colon = document.find("\":", Below(document.size()));
    if (colon == document.npos) return;
    const std::size_t start = colon + 2;
    document.replace(start, EndOfValue(document, start) - start, AnyValue());
}

void Mutator::AddOlderKey(std::string& document) {
    if (document.empty()) return;
    const OlderKey& key = olderKeys[Below(olderKeys.size())];
    std::string value = Below(8) == 0 ? AnyValue() : key.Kind == OlderKey::Flag ? "true" : AnyNumber();
    // The parts go in under both pairs of names: 2 and 10 give
    // {"m":2,"e":10,"mantissa":2,"exponent":10}.
    if (key.Kind == OlderKey::Amount)
        value = fmt::format(R"({{"m":{0},"e":{1},"mantissa":{0},"exponent":{1}}})", value, AnyNumber());
    // Place 1 is just inside the opening brace, and the comma joins the new key to those already
    // there.
    document.insert(1, fmt::format("\"{}\":{},", key.Name, value));
}

std::string Mutator::AnyValue() {
    return Below(3) == 0 ? OtherValues[Below(std::size(OtherValues))] : AnyNumber();
}

std::string Mutator::AnyNumber() {
    return Numbers[Below(std::size(Numbers))];
}

}  // namespace orvak
