/*
 * Reads and publishes shared records, kept as JSON text in the server's storage. Grab does the
 * reading for both kinds of record: it fetches the object under GlobalCollection and
 * GlobalVariableName, parses it and reports through `found`, after its two wrappers have put a
 * default record in place. UpdateOrCreateGlobalVariable does the writing, through a server
 * procedure that gets the content wrapped by PublishPayload. A read works without a sign-in, a
 * write doesn't. GameVersion and SummerCruise use both ways for their own records.
 */
#include "online/GlobalVariable.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/MM.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "events/EventManager.h"
#include "online/Authenticate.h"
#include "online/BackendUtil.h"

namespace orvak {
namespace {

using ordered = nlohmann::ordered_json;
using json = nlohmann::json;

Platform& PlatformOf(MM& mm) {
    return mm.MainScene.GetPlatform();
}

// Strict: a member of the wrong kind is an error, and the caller keeps what it had.
GlobalVariable::SimpleGVDataObject ParseSimple(const std::string& text) {
    // Text that isn't JSON and a missing member throw as well; Grab catches them all as one
    // exception type.
    const json value = json::parse(text);
    return {value.at("isGVActive").get<bool>(), value.at("gvStringValue").get<std::string>()};
}

GlobalVariable::EventBaseDataObject ParseEvent(const std::string& text) {
    // Ordered, so that the goals keep the order they have in the text; plain json would sort them
    // by name.
    const ordered value = ordered::parse(text);
    GlobalVariable::EventBaseDataObject record{.isEventActive = value.at("isEventActive").get<bool>()};
    for (const auto& [name, goal] : value.at("communityGoals").items()) {
        // `goal` is ordered JSON, so this is a converted copy that the reference keeps alive. A
        // null type is read as none, but a missing one throws.
        const json& type = goal.at("eventType");
        record.communityGoals.emplace_back(
            name, GlobalVariable::EventBasePairObject{
                      .eventType = type.is_null() ? std::nullopt : std::optional(type.get<std::string>()),
                      .goal = goal.at("goal").get<double>(),
                      .progress = goal.at("progress").get<double>()});
    }
    return record;
}

}  // namespace

// Only adding and subtracting have a text. The other types give none, which ToJson writes as null.
std::optional<std::string> EventTypeText(CalculationType type) {
    switch (type) {
        case CalculationType::additive: return "ADD";
        case CalculationType::subtractive: return "SUB";
        case CalculationType::exponential:
        case CalculationType::multiplicative: break;
    }
    return std::nullopt;
}

// A goal appears once however often it is added to: 5 and then 3 for the same key leave one entry
// of 8. A new key goes to the end, so the order of first use is kept.
void GlobalVariable::EventProgressObject::AddCommunityGoalProgress(const std::string& goalKey, double value) {
    const auto entry = std::ranges::find(communityGoals, goalKey, &std::pair<std::string, double>::first);
    if (entry == communityGoals.end())
        communityGoals.emplace_back(goalKey, value);
    else
        entry->second += value;
}

std::string GlobalVariable::EventProgressObject::ToJson() const {
    ordered goals = ordered::object();
    for (const auto& [name, amount] : communityGoals) goals[name] = amount;
    return ordered{{"collection", collection}, {"key", key}, {"communityGoals", goals}}.dump();
}

std::string GlobalVariable::ToJson(const SimpleGVDataObject& record) {
    return ordered{{"isGVActive", record.isGVActive}, {"gvStringValue", record.gvStringValue}}.dump();
}

std::string GlobalVariable::ToJson(const EventBaseDataObject& record) {
    ordered goals = ordered::object();
    for (const auto& [name, goal] : record.communityGoals) {
        // A goal without a type gets an explicit null, because ParseEvent refuses a record in
        // which the member is missing.
        goals[name] = ordered{{"eventType", goal.eventType ? ordered(*goal.eventType) : ordered(nullptr)},
                              {"goal", goal.goal},
                              {"progress", goal.progress}};
    }
    return ordered{{"isEventActive", record.isEventActive}, {"communityGoals", goals}}.dump();
}

// The content goes in as a string, so its own JSON is escaped inside the outer one rather than
// nested as an object. That matches the reading side, which parses an object's Value as a text of
// its own.
std::string GlobalVariable::PublishPayload(const std::string& content) const {
    return ordered{{"collection", GlobalCollection},
                   {"key", GlobalVariableName()},
                   {"value", content},
                   {"readPermission", static_cast<int>(ReadPermissionValues::PUBLIC_READ)},
                   {"writePermission", static_cast<int>(WritePermissionValues::NO_WRITE)}}
        .dump();
}

// `result` is assigned only after a complete parse, so a failure leaves what the caller put there.
// `found`, when given, ends as an error if the request or the parse failed, as false if there is
// no object or its value is empty, and as true if a record was read. Both are used after the wait,
// so the caller must keep them alive until the routine ends.
template <class Record, class Parse>
Routine GlobalVariable::Grab(Record& result, Result<bool>* found, Parse parse) {
    Authenticate& auth = *mm.Auth;
    if (found) *found = false;
    const auto failed = [this, found](std::string_view why) {
        PlatformOf(mm).Log(fmt::format("Unable to retrieve Global Variable {} : {}", GlobalVariableName(), why));
        if (found) *found = Error{std::string(why)};
    };
    if (!auth.client) {
        failed(auth.NoClientReason);
        co_return;
    }
    // Shared objects are public, so the server key is enough before a sign-in.
    std::vector<StorageObjectId> ids{
        CreateReadStorageObject(std::string(GlobalCollection), std::string(GlobalVariableName()), "")};
    // Only a starting value, since one of the two branches below replaces it.
    Result<std::vector<StorageObject>> read = Error{};
    if (auth.session)
        read = co_await auth.client->ReadObjects(*auth.session, std::move(ids));
    else
        read = co_await auth.client->ReadObjects(std::move(ids));
    if (!read) {
        failed(read.Failure().Message);
        co_return;
    }
    for (const StorageObject& object : *read) {
        if (object.Value.empty()) break;
        try {
            result = parse(object.Value);
        } catch (const nlohmann::json::exception& error) {
            failed(error.what());
            co_return;
        }
        if (found) *found = true;
    }
}

Routine GlobalVariable::GrabSimpleGlobalVariable(SimpleGVDataObject& result, Result<bool>* found) {
    // Set before the wait, so that `result` holds a whole record while the read is out and also
    // when it fails.
    result = DefaultEmptySimpleGV();
    co_await Grab(result, found, ParseSimple);
}

Routine GlobalVariable::GrabGlobalVariableEvent(EventBaseDataObject& result, Result<bool>* found) {
    result = DefaultEmptyEvent();
    co_await Grab(result, found, ParseEvent);
}

// The outcome goes to the log alone, so a caller can't tell a write that failed from one that went
// through. The strings are taken by value, so that the routine owns them while it waits.
Routine GlobalVariable::UpdateOrCreateGlobalVariable(std::string content, std::string rpcCall) {
    Authenticate& auth = *mm.Auth;
    const std::string name(GlobalVariableName());
    if (!auth.client || !auth.session) {
        PlatformOf(mm).Log("Failed to set global variable for " + name
                           + " with error: " + (auth.client ? "Not signed in" : auth.NoClientReason));
        co_return;
    }
    Result<std::string> answer = co_await auth.client->CallProcedure(*auth.session, rpcCall, PublishPayload(content));
    if (answer)
        PlatformOf(mm).Log(fmt::format("Global variable for {} successfully set: {}", name, *answer));
    else
        PlatformOf(mm).Log("Failed to set global variable for " + name + " with error: " + answer.Failure().Message);
}

Routine GameVersion::GetGameVersionBenchmark() {
    // Stands while the read is out, and afterwards too unless the record turns out active.
    GameVersionBenchmark = AnyVersion;
    SimpleGVDataObject record;
    co_await GrabSimpleGlobalVariable(record);
    if (record.isGVActive) GameVersionBenchmark = record.gvStringValue;
}

Routine GameVersion::OnCreateGameVersionClick() {
    co_await UpdateOrCreateGlobalVariable(BaseGVContent(), std::string(setGlobalVariableRpc));
}

// Both goals carry their initial progress, not what has been reached since. ToJson writes them in
// the order given here.
GlobalVariable::EventBaseDataObject SummerCruise::summerCruiseData() const {
    return {.isEventActive = isActive,
            .communityGoals = {
                {std::string(CommunityGoalStars),
                 {EventTypeText(starsEventType), starsValueGoal, starsProgressInitialValue}},
                {std::string(CommunityGoalLifeboats),
                 {EventTypeText(lifeBoatEventType), lifeBoatValueGoal, lifeBoatProgressInitialValue}},
            }};
}

Routine SummerCruise::ProcessSummerCruiseGV() {
    EventBaseDataObject record;
    Result<bool> found = false;
    co_await GrabGlobalVariableEvent(record, &found);
    // The first test asks whether the read worked, the second whether there was a record. If
    // either fails, the event manager isn't told anything, rather than being handed the default
    // record as if the server had sent it.
    if (found && *found && mm.EventMan) mm.EventMan->SummerCruiseRecord(record.isEventActive);
}

Routine ReadSummerCruiseRecord(MM& mm) {
    // Lives in this routine's frame, so it outlasts the read awaited below; `mm` is only referred
    // to and must outlast it as well.
    SummerCruise cruise(mm);
    co_await cruise.ProcessSummerCruiseGV();
}

Routine SummerCruise::OnCreateSummerCruiseClick() {
    co_await UpdateOrCreateGlobalVariable(BaseGVContent(), std::string(setGlobalVariableRpc));
}

Routine SummerCruise::UpdateSummerCruiseCommunityGoals() {
    EventProgressObject progress(GlobalCollection, GlobalVariableName());
    progress.AddCommunityGoalProgress(std::string(CommunityGoalStars), StarsStep);
    progress.AddCommunityGoalProgress(std::string(CommunityGoalLifeboats), LifeboatsStep);
    // PublishPayload wraps this text like any other content, so the collection and key stand both
    // in the outer payload and inside its value.
    co_await UpdateOrCreateGlobalVariable(progress.ToJson(), std::string(updateGVCommGoalsRpc));
}

}  // namespace orvak
