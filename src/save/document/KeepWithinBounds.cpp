#include <cmath>

#include "save/SaveDocument.h"
#include "save/document/Bindings.h"
#include "save/document/Bounds.h"

namespace orvak {
namespace document {
namespace {

// As the reader bounds what it reads, each by its kind (Reader.cpp's ReadField).
void Keep(const Binding& field, Bounds& bounds) {
    switch (field.How) {
        case Coding::Section:
        case Coding::Integer: {
            int& value = field.As<int>();
            value = static_cast<int>(bounds.Bounded(field, std::int64_t{value}));
            break;
        }
        case Coding::Count:
        case Coding::Seconds: {
            std::int64_t& value = field.As<std::int64_t>();
            value = bounds.Bounded(field, value);
            break;
        }
        case Coding::Real: {
            double& value = field.As<double>();
            if (std::isfinite(value)) value = bounds.Bounded(field, value);
            break;
        }
        // A little under the reader's bound, which the save's powers would take it past.
        case Coding::CrystalPeak:
        case Coding::TokenPeak: {
            double& value = field.As<double>();
            if (std::isfinite(value)) value = bounds.BoundedPeak(field, value);
            break;
        }
        // Flags and selections hold nothing out of range, or are indexes checked below; moments are bounded by the
        // calendar, amounts only where they are broken; a former section is never written.
        default: break;
    }
}

}  // namespace
}  // namespace document

struct BoundsKeeper::Rows {
    explicit Rows(GameState& state) : Fields(state), Lasting(Fields.LieWithin(state)) {}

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
