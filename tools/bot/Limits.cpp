#include "Limits.h"

#include <cmath>
#include <limits>
#include <set>

#include <fmt/format.h>

#include "kit/Buttons.h"
#include "particles/Producer.h"
#include "save/document/Bindings.h"
#include "ui/BuyLines.h"
#include "ui/MenuNavigator.h"

namespace orvak {
namespace {

using namespace document;

// The exponent of an amount is written into a 32-bit slot; the save keeps one beyond it as the nearest that fits.
constexpr std::int64_t LargestExponent = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t SmallestExponent = std::numeric_limits<std::int32_t>::min();

std::string Text(BD amount) {
    if (!IsFinite(amount) || amount.m == 0) return fmt::format("{}", amount.m);
    return fmt::format("{:.4g}e{}", amount.m, amount.e);
}

// A level or count that passes its integer wraps round to far below zero, and one that is made to stop at the limit
// stays there: either lies beyond half the type's range, which no level of a game comes near, while the countdowns
// that stop a little below zero and the game's -1 for "none" stay close to it.
template <class Integer>
bool PastHalfItsRange(Integer value) {
    constexpr Integer Half = std::numeric_limits<Integer>::max() / 2;
    return value > Half || value < -Half;
}

bool Fits(BD amount) {
    return IsFinite(amount) && amount.e > SmallestExponent && amount.e < LargestExponent;
}

// The longest of the field's older keys is the most readable: "CashAmount" rather than "B08".
std::string OlderName(const OlderKeys& older) {
    std::string name;
    for (const OlderTerm& term : TermsOf(older))
        for (const OlderKey& key : term.Sum)
            if (key.Name.size() > name.size()) name = key.Name;
    return name;
}

std::string NameOf(const Binding& field) {
    std::string name = field.Where.Name();
    if (field.Bits.Width > 0)
        name += fmt::format(" bits {}-{}", field.Bits.Shift(), field.Bits.Shift() + field.Bits.Width - 1);
    if (const std::string older = OlderName(field.Older); !older.empty()) name += " (" + older + ")";
    return name;
}

// What the field holds, if that breaks a limit of its place in the save.
std::optional<std::string> Breach(const Binding& field) {
    switch (field.How) {
        // Within what the reader reads it as, which lies within its bits too.
        case Coding::Section:
        case Coding::Integer: {
            const int level = field.As<int>();
            if (PastHalfItsRange(level) || field.Bounds.Clamp(level) != level) return std::to_string(level);
            return {};
        }
        case Coding::Count: {
            const std::int64_t count = field.As<std::int64_t>();
            if (PastHalfItsRange(count) || field.Bounds.Clamp(count) != count) return std::to_string(count);
            return {};
        }
        case Coding::Amount: {
            const BD amount = field.As<BD>();
            if (!Fits(amount)) return Text(amount);
            return {};
        }
        case Coding::Real: {
            const double value = field.As<double>();
            if (!std::isfinite(value) || value > static_cast<double>(field.Bounds.Max)) return fmt::format("{}", value);
            return {};
        }
        // Written raised to a power, which must stay a number too.
        case Coding::CrystalPeak:
        case Coding::TokenPeak: {
            const double value = field.As<double>();
            const double written = std::pow(value, field.How == Coding::CrystalPeak ? double{1.7f} : double{1.6f});
            if (!std::isfinite(written) || value > static_cast<double>(field.Bounds.Max))
                return fmt::format("{}", value);
            return {};
        }
        // Flags and choices can't run away, a time is clamped to the years the save knows, and a former place is
        // never written.
        default: return {};
    }
}

struct NamedBreach {
    Range Bounds;

    std::optional<std::string> operator()(const int* value) const {
        if (PastHalfItsRange(*value) || Bounds.Clamp(*value) != *value) return std::to_string(*value);
        return {};
    }
    std::optional<std::string> operator()(const float* value) const {
        if (!std::isfinite(*value) || *value > static_cast<float>(Bounds.Max)) return fmt::format("{}", *value);
        return {};
    }
    std::optional<std::string> operator()(const double* value) const {
        if (!std::isfinite(*value) || *value > static_cast<double>(Bounds.Max)) return fmt::format("{}", *value);
        return {};
    }
    std::optional<std::string> operator()(const BD* value) const {
        if (!Fits(*value)) return Text(*value);
        return {};
    }
    std::optional<std::string> operator()(const std::vector<int>* values) const {
        for (const int value : *values)
            if (auto breach = (*this)(&value)) return breach;
        return {};
    }
    // Texts, flags, dates and loadouts.
    std::optional<std::string> operator()(const auto*) const { return {}; }
};

}  // namespace

std::vector<Runaway> Runaways(const GameState& state) {
    GameState copy = state;  // the rows point into the state they were made for
    const Bindings bindings(copy);
    std::vector<Runaway> found;
    for (const Binding& field : bindings.InRecords)
        if (auto value = Breach(field)) found.push_back({NameOf(field), *value});
    for (const NamedBinding& named : bindings.Named)
        if (auto value = std::visit(NamedBreach{named.Bounds}, named.Field))
            found.push_back({std::string(named.Key), *value});
    return found;
}

std::vector<Runaway> Runaways(const MM& mm) {
    std::vector<Runaway> found = Runaways(static_cast<const GameState&>(mm));
    // What is owned or at its last level is offered at no price.
    for (const BuyLine& line : mm.Lines->All()) {
        if (!OnOffer(mm, line)) continue;
        const BD price = line.Price(1);
        if (!(price > 0) || !IsFinite(price))
            found.push_back({line.Button ? line.Button->Path() : "a buy line without a button", Text(price)});
    }
    return found;
}

namespace {

// Whether the button and all that holds it within its menu are shown: the rules hide a row they don't offer, as the
// City's for a particle whose perk isn't owned, while a menu that is merely closed hides it whole. The main screen's
// lines show as their particle is chosen, and are all on offer.
bool ShownInItsMenu(const MM& mm, const Node& button) {
    std::set<const Node*> panels;
    for (std::size_t menu = 0; menu < MenuRows().size(); ++menu)
        if (const Node* panel = mm.MN->PanelOf(static_cast<Menu>(menu))) panels.insert(panel);
    bool shown = true;
    for (const Node* node = &button; node; node = node->Parent()) {
        if (panels.contains(node)) return shown;
        shown = shown && node->IsActive();
    }
    return true;
}

}  // namespace

bool ForALockedParticle(const MM& mm, const BuyLine& line) {
    for (const Particle particle : EveryParticle) {
        if (mm.Unlocked[particle]) continue;
        if (line.Currency == &mm.Amt[particle]) return true;
        for (int stat = 0; stat < StatCount[particle]; ++stat)
            if (mm.Producers[particle]->Line(stat).Button == line.Button) return true;
    }
    return false;
}

bool OnOffer(const MM& mm, const BuyLine& line) {
    if (line.Owned() || (line.Button && !ShownInItsMenu(mm, *line.Button))) return false;
    return !ForALockedParticle(mm, line);
}

Runaway LargestAmount(const GameState& state) {
    GameState copy = state;
    const Bindings bindings(copy);
    const Binding* largest = nullptr;
    for (const Binding& field : bindings.InRecords) {
        if (field.How != Coding::Amount || !IsFinite(field.As<BD>()) || field.As<BD>().m == 0) continue;
        if (!largest || field.As<BD>().e > largest->As<BD>().e) largest = &field;
    }
    if (!largest) return {"no amount", "0"};
    return {NameOf(*largest), Text(largest->As<BD>())};
}

}  // namespace orvak
