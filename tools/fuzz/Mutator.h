#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace orvak {

// Damages saves, in the same ways for the same seed on every machine.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed);

    std::size_t Below(std::size_t limit) { return random() % limit; }

    // Flips, drops, repeats or cuts off bytes.
    void DamageBytes(std::string& text);

    // These leave valid JSON valid, more often than not, and so get past the parser.
    void ReplaceValue(std::string& document);
    void AddOlderKey(std::string& document);

private:
    struct OlderKey {
        std::string Name;
        enum { Flag, Number, Amount } Kind;
    };

    std::string AnyValue();
    std::string AnyNumber();

    std::mt19937_64 random;
    std::vector<OlderKey> olderKeys;
};

}  // namespace orvak
