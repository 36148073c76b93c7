/*
 * Supplies saved games for testing the save document: a small one beside its enciphered text, and
 * one with a value put into each bound field. FullState binds a fresh state and runs a
 * FieldChanger over the records' fields and then the named ones, with a salt that rises by one
 * each time. The changer goes by a field's coding where that limits its values, and otherwise by
 * the type of pointer that its variant holds.
 */
#pragma once

#include <string_view>
#include <variant>

#include "save/document/Bindings.h"

namespace orvak {

// A small save and its text under the default pass phrase, made outside the game with the key
// f54d556c230d551126e87a9f81d0ccff and the vector 00 01 ... 0f.
inline constexpr std::string_view SmallSaveDocument =
    R"({"K0":{"a":2.5,"b":10},"name":"Ada","B3":{"g":1},"L0":{"l":1700000000},"Y0":{"o":196608},"currentZATLoadout":2})";
// Belongs to the document above: a change to either needs the other made anew.
inline constexpr std::string_view SmallSaveText =
    "AAECAwQFBgcICQoLDA0ODyn+m5EZBILWkF0nCrnZliTRk3Uwd3xtbVDh3Vb3zkORU9jZP3I0ahxwDAFlho6Q8lV4MgyKdj2V4YBn"
    "KM18D+mTgE7mxXqWnp7N8ekbOpHS0qhM9S9LQ/AN0HlpPIk4uoysHhY25F8YZf5dO3EX/4Q=";

// Gives a saved field a value that it hasn't got, that differs with its salt, and that the document can hold exactly.
struct FieldChanger {
    int Salt = 0;

    void operator()(const document::Binding& field) const {
        using enum document::Coding;
        // These codings are asked about before the type, since a plain int or double doesn't tell
        // how little the document can hold for it.
        if (field.How == Section || field.How == FormerSection) {
            // The most that the field can hold, which a row may set below what its section holds.
            const int most = field.How == Section ? static_cast<int>(field.Bounds.Max) : field.Bits.Max();
            // With a most of 7, an even salt gives 7 and an odd one 6, so the top of the range is
            // tried too.
            field.As<int>() = most - Salt % 2;
        } else if (field.How == CrystalPeak || field.How == TokenPeak) {
            // A whole number from 1 to 100: salt 250 gives 51.
            field.As<double>() = 1 + Salt % 100;
        } else {
            // The visit compiles only if every type in the variant has an overload here, so a new
            // type of field needs one.
            std::visit(*this, field.Field);
        }
    }
    // A named field is changed by its type alone.
    void operator()(const document::NamedBinding& named) const { std::visit(*this, named.Field); }

    // Flipped rather than set, so that a flag that starts as true changes too.
    void operator()(bool* flag) const { *flag = !*flag; }
    void operator()(int* number) const { *number = 1 + Salt % 2; }  // Some are indices.
    void operator()(std::int64_t* number) const { *number = UnixSeconds(); }
    // The sum is made as a float, so a double field gets a value that a float can hold as well.
    void operator()(std::floating_point auto* number) const { *number = Salt + 0.1f; }
    // The first part stays between 1.125 and 8.125, in eighths, which binary holds exactly: salt 9
    // gives 2.125 and 19.
    void operator()(BD* amount) const { *amount = {1.125 + Salt % 8, 10 + Salt}; }
    void operator()(DateTime* time) const { *time = DateTime{std::chrono::seconds(UnixSeconds())}; }
    void operator()(Particle* particle) const { *particle = Particle::Juno; }
    // The two-byte letter and the quotation marks make the document's text handling deal with more
    // than plain letters.
    void operator()(std::string* text) const { *text = "Zoë \"" + std::to_string(Salt) + '"'; }
    void operator()(std::vector<bool>* list) const { *list = {true, false, true}; }
    void operator()(std::vector<int>* list) const { *list = {7, 1 + Salt}; }
    void operator()(std::vector<LaneRewardBoxes>* lanes) const { *lanes = {{true}, {true, false, false, true}}; }
    void operator()(std::optional<PerkLoadout>* loadout) const {
        *loadout = {
            .loadoutName = "Reds", .redPerks = {{true}}, .blueInfLevel = Salt, .redAttachment = {{false, true}}};
    }
    void operator()(std::optional<TalentLoadout>* loadout) const {
        *loadout = {.loadoutName = "Tall", .loadoutIsSet = true, .ICLevels = {{1, Salt}}};
    }
    void operator()(std::optional<ZATLoadout>* loadout) const { *loadout = {.zatLevels = {{Salt, 3}}}; }
    void operator()(SummerEventState* cruise) const { *cruise = SampleCruise(Salt); }
    void operator()(std::vector<PresentHunt>* hunts) const {
        *hunts = {
            {.totalPresentsClaimed = 3 + Salt, .atnasHuntYear = 2020 + Salt % 4, .atnasLaneRewardClaimed = {true}}};
    }

    // A cruise under way, with something in each of its fields.
    static SummerEventState SampleCruise(int salt) {
        using enum MissionType_SummerEvent;
        // Only the main upgrade level follows the salt, from 40 to 47: salt 13 gives 45. The
        // second review leaves out its two indices, so they keep their defaults.
        return {.cruiseYear = 2026,
                .dayStarted_SummerEvent = DateTime{std::chrono::seconds(document::ZeroPoint + 86'400)},
                .timePlayedDEV = 3725.5f,
                .mainUpgradeLevel_SummerEvent = 40 + salt % 8,
                .stars_SummerEvent = 12.5,
                .stars_SummerEvent_AllTime = 80,
                .sunOutput_SummerEvent_Current = {2.5, 3},
                .sunOutput_SummerEvent_AllTime = {1.25, 5},
                .plinkies_SummerEvent = {8.125, 4},
                .plinkies_SummerEvent_AllTime = {1.5, 20},
                .artSun_level = {4, 3, 2, 1},
                .currentGuestAmount_SummerEvent = 6,
                .allTimeGuestAmount_SummerEvent = 431,
                .currentGuestArriveTime = 0.75f,
                .currentGuestGroupSizes = {4, 2},
                .currentGuestLeaveTimes = {3.5f, 9.25f},
                .upgradeLevels_SummerEvent = {2, 0, 1},
                .rewardsClaimedFree_SummerEvent = {true, true, false},
                .rewardsClaimedPaid_SummerEvent = {true},
                .reviews_SummerEvent =
                    {{.nameIndex = 31, .commentIndex = 4, .date = "POSTED: 5. July - 2026 at 14:03.", .starAmount = 5},
                     {.date = "POSTED: 6. July - 2026 at 09:41.", .starAmount = 3}},
                .last50ReviewsStarAmount = {5, 3},
                .currentRepliesThisDay = 2,
                .missionVariables_SummerEvent = {{sunOutput, BD(1.5, 6)}, {timeInEvent, BD(300)}},
                .missionsClaimedToday_SummerEvent = 1,
                .tutorialsCompleted_SummerEvent = {{TutorialName_SummerEvent::introTutorial, true},
                                                   {TutorialName_SummerEvent::guestsTutorial, false}}};
    }

    // Five-minute steps after the zero point: salt 0 gives 300 s past it and salt 3 gives 1200 s.
    // The added 1 keeps salt 0 off the zero point itself.
    std::int64_t UnixSeconds() const { return document::ZeroPoint + 300 * (1 + Salt); }
};

// A game with something in every saved field.
inline GameState FullState() {
    GameState state;
    // The bindings point into this state, so what the changer writes through them lands in it.
    const document::Bindings bindings(state);
    int salt = 0;
    // The salt runs on into the second loop. A field added in the middle shifts the salt of those
    // after it, and with that their values.
    for (const auto& field : bindings.InRecords) FieldChanger{salt++}(field);
    for (const auto& named : bindings.Named) FieldChanger{salt++}(named);
    return state;
}

}  // namespace orvak
