#include <cmath>

#include "save/SaveDocument.h"
#include "save/document/Bindings.h"
#include "save/document/Bounds.h"

namespace orvak {
namespace document {
namespace {

// Whether every field lies within the state itself, where the rows stay true however its lists grow.
bool LieWithin(const Bindings& bindings, const GameState& state) {
    const auto within = [&state](const auto* field) {
        const auto* at = reinterpret_cast<const std::byte*>(field);
        const auto* first = reinterpret_cast<const std::byte*>(&state);
        return at >= first && at + sizeof(*field) <= first + sizeof(state);
    };
    return std::ranges::all_of(bindings.InRecords,
                               [&](const Binding& field) { return std::visit(within, field.Field); })
           && std::ranges::all_of(bindings.Named,
                                  [&](const NamedBinding& named) { return std::visit(within, named.Field); });
}

// As the reader bounds what it reads, each by its kind (Reader.cpp's ReadField).
void Keep(const Binding& field, Bounds& bounds) {
    switch (field.How) {
        case Coding::Section:
        case Coding::Integer: {
            int& value = field.As<int>();
            value = static_cast<int>(bounds.Bounded(field, std::int64_t{value}));
            break;
        }
        case Coding::Count: {
            std::int64_t& value = field.As<std::int64_t>();
            value = bounds.Bounded(field, value);
            break;
        }
        case Coding::Real:
        case Coding::CrystalPeak:
        case Coding::TokenPeak: {
            double& value = field.As<double>();
            if (std::isfinite(value)) value = bounds.Bounded(field, value);
            break;
        }
        // Flags and selections hold nothing out of range, or are indexes checked below; times are bounded by the
        // calendar, amounts only where they are broken; a former section is never written.
        default: break;
    }
}

}  // namespace
}  // namespace document

struct BoundsKeeper::Rows {
    explicit Rows(GameState& state) : Fields(state), Lasting(document::LieWithin(Fields, state)) {}

    document::Bindings Fields;
    bool Lasting;  // whether the rows hold for as long as the state does
};

BoundsKeeper::BoundsKeeper(GameState& state) : state(state) {}
BoundsKeeper::~BoundsKeeper() = default;

RepairLog BoundsKeeper::Keep() {
    if (!rows || !rows->Lasting) rows = std::make_unique<Rows>(state);
    RepairLog kept;
    document::Bounds bounds(kept, document::Bounds::Broken::Left);
    for (const document::Binding& field : rows->Fields.InRecords) document::Keep(field, bounds);
    for (const document::NamedBinding& named : rows->Fields.Named)
        std::visit([&](auto* field) { bounds.Named(named, *field); }, named.Field);
    document::CheckIndices(state, kept);
    return kept;
}

}  // namespace orvak
