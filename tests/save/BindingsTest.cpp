/*
 * Checks the rows that tie each saved field of a GameState to its place in the save document. The
 * first two tests look at the rows alone: which bits and keys they take, and which bytes of the
 * state they cover. The last two send states through EncodeDocument and DecodeDocument and compare
 * the results as whole states. Rows point into the state their Bindings was built over, so a test
 * that uses them changes that state in place.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "harness/SampleState.h"
#include "save/SaveDocument.h"
#include "save/document/Bindings.h"

namespace orvak::document {
namespace {

int SlotsTaken(const Binding& field) {
    return field.How == Coding::Amount ? 2 : field.How == Coding::Presets ? PresetSlots : 1;
}

TEST(SaveBindings, NoBitIsWrittenTwiceAndEverySlotSuitsItsField) {
    GameState state;
    const Bindings bindings(state);
    std::map<Slot, std::uint64_t> taken;
    for (const Binding& field : bindings.InRecords) {
        // An Amount needs a 'd' slot whatever its Field points to; the others go by the pointer's
        // type.
        const bool isDouble = std::holds_alternative<double*>(field.Field) || field.How == Coding::Amount;
        const bool isLong =
            std::holds_alternative<std::int64_t*>(field.Field) || std::holds_alternative<DateTime*>(field.Field);
        EXPECT_EQ(field.Where.Type(), isDouble ? 'd' : isLong ? 'l' : 'i') << field.Where.Name();

        // A width of 0 claims the whole slot, so another row there fails. Otherwise only the
        // field's own bits are claimed: a Max() of 7 with a Shift() of 4 gives 0x70.
        const std::uint64_t bits = field.Bits.Width ? std::uint64_t(field.Bits.Max()) << field.Bits.Shift() : ~0ull;
        for (int i = 0; i < SlotsTaken(field); ++i) {
            EXPECT_EQ(taken[field.Where + i] & bits, 0u) << field.Where.Name() << " bit " << field.Bits.Shift();
            taken[field.Where + i] |= bits;
        }
    }

    // Records and named rows share one set, so a clash between the two kinds is caught as well.
    std::set<std::string_view> keys;
    for (const Record& record : Records) EXPECT_TRUE(keys.insert(record.Key).second) << record.Key;
    for (const NamedBinding& named : bindings.Named) EXPECT_TRUE(keys.insert(named.Key).second) << named.Key;
}

// Every byte of the state must belong to exactly one row, or be listed here as not saved, or be padding, which shows in
// that changing it leaves the state equal.
TEST(SaveBindings, EveryFieldOfTheStateHasExactlyOneRow) {
    GameState state;
    auto* const bytes = reinterpret_cast<unsigned char*>(&state);
    std::vector<int> rows(sizeof state);
    // Counts one row for each byte of the field: four bytes at offset 8 raise rows[8] to rows[11].
    // A field outside the state makes at() throw.
    const auto claim = [&](const auto* field) {
        const auto offset = reinterpret_cast<const unsigned char*>(field) - bytes;
        for (std::size_t i = 0; i < sizeof *field; ++i) ++rows.at(offset + i);
    };

    const Bindings bindings(state);
    for (const Binding& field : bindings.InRecords)
        if (field.How != Coding::FormerSection) std::visit(claim, field.Field);
    for (const NamedBinding& named : bindings.Named) std::visit(claim, named.Field);

    // A later version's keys are saved too, as they were read, but by no row.
    const auto notSaved = [&](const auto&... fields) { (claim(&fields), ...); };
    // These use the same counters as the rows, so a field listed here that is later given a row
    // counts 2 and fails below.
    notSaved(state.DeviceModel, state.LaterKeys, state.Tmp_TimeofLastSEToStr, state.Tmp_TimeofLastSRToStr,
             state.timeInMainScene, state.timeInEvent, state.GotSpecialBonusGift, state.Total60TimeSkipsGained,
             state.Unlocked[Particle::Alpha], state.UnlockedAllTime[Particle::Alpha]);
    for (Particle p : EveryParticle)
        for (int stat = StatCount[p]; stat < MaxStatCount; ++stat)
            notSaved(state.StatLevel[p][stat], state.AchStatLevel[p][stat], state.DCUI_PS_Stat[p][stat],
                     state.Battery[p][stat]);

    const GameState fresh;
    for (std::size_t offset = 0; offset < rows.size(); ++offset) {
        ASSERT_LE(rows[offset], 1) << "two rows have the field at byte " << offset;
        if (rows[offset] == 1) continue;
        // The new value must differ: 0 becomes 1, anything else 0.
        const unsigned char before = std::exchange(bytes[offset], bytes[offset] == 0);
        const bool isPadding = state == fresh;
        // Put back before the assertion, which may leave the function and so destroy the state.
        bytes[offset] = before;
        ASSERT_TRUE(isPadding) << "no row has the field at byte " << offset;
    }
}

TEST(SaveBindings, EachFieldChangedAloneSurvivesARoundTrip) {
    GameState start;
    start.v08200 = true;
    start.bulkBuyPresetValues = {1};
    GameState state = start;
    const Bindings bindings(state);

    int salt = 0;
    const auto survives = [&](const auto& field) {
        // Assigned in place, because the rows point into `state`. Decoding starts from `start`, so
        // a field the document lost comes back unchanged and differs.
        state = start;
        FieldChanger{salt++}(field);
        const auto loaded = DecodeDocument(EncodeDocument(state, {.Version = state.GameVersion}).Json, start);
        return state != start && loaded && loaded->State == state;
    };
    std::vector<std::string> lost;
    for (const Binding& field : bindings.InRecords)
        if (!survives(field)) lost.push_back(field.Where.Name() + ":" + std::to_string(field.Bits.Shift()));
    for (const NamedBinding& named : bindings.Named)
        if (!survives(named)) lost.emplace_back(named.Key);

    // The two that are always written as 0.
    EXPECT_THAT(lost, testing::ElementsAre("C4.r:0", "B3.h:27"));
}

TEST(SaveBindings, ALoadReplacesEverySavedFieldAndNoOther) {
    GameState running = FullState();
    running.DeviceModel = "Bench";
    GameState saved;
    saved.bulkBuyPresetValues = {1};

    const auto loaded = DecodeDocument(EncodeDocument(saved).Json, running);
    // Set only after encoding: the name isn't saved, so the loaded state must have it from the
    // running game.
    saved.DeviceModel = "Bench";
    EXPECT_TRUE(loaded && loaded->State == saved);
}

}  // namespace
}  // namespace orvak::document
