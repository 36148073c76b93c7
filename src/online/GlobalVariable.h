#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/CalculationType.h"
#include "engine/Result.h"
#include "engine/Routine.h"

// The records that the server keeps once for every player, in the shared collection "global": readable by anyone,
// written only by the server's procedures, which its administrators call.

namespace orvak {

struct MM;

// What a client may do to a variable, as the procedures store it: the server's numbers.
enum class ReadPermissionValues { NO_READ = 0, OWNER_READ = 1, PUBLIC_READ = 2 };
enum class WritePermissionValues { NO_WRITE = 0, OWNER_WRITE = 1 };

// One kind of global variable: how to read its record, and how to ask a procedure to publish or change it. Each read
// goes to the server; nothing of it is kept on the device.
class GlobalVariable {
public:
    static constexpr std::string_view GlobalCollection = "global";
    static constexpr std::string_view setGlobalVariableRpc = "setGlobalVariable";
    static constexpr std::string_view updateGVCommGoalsRpc = "updateCommunityGoals";

    // A variable that is on or off, with a text.
    struct SimpleGVDataObject {
        bool isGVActive = false;
        std::string gvStringValue;
        bool operator==(const SimpleGVDataObject&) const = default;
    };
    // One community goal: how its progress counts ("ADD", "SUB" or none), the goal and how far the players are.
    struct EventBasePairObject {
        std::optional<std::string> eventType;
        double goal = 0;
        double progress = 0;
        bool operator==(const EventBasePairObject&) const = default;
    };
    // An event that is on or off, with its community goals by name.
    struct EventBaseDataObject {
        bool isEventActive = false;
        std::vector<std::pair<std::string, EventBasePairObject>> communityGoals;  // in the record's order
        bool operator==(const EventBaseDataObject&) const = default;
    };
    // What the players add to the goals of a variable, by goal.
    struct EventProgressObject {
        EventProgressObject(std::string_view collection, std::string_view key) : collection(collection), key(key) {}
        // Adds to the goal's amount, or gives the goal that amount when it has none yet.
        void AddCommunityGoalProgress(const std::string& goalKey, double value);
        std::string ToJson() const;

        std::string collection, key;
        std::vector<std::pair<std::string, double>> communityGoals;  // in the order they were added
    };

    static SimpleGVDataObject DefaultEmptySimpleGV() { return {}; }
    static EventBaseDataObject DefaultEmptyEvent() { return {}; }

    static std::string ToJson(const SimpleGVDataObject& record);
    static std::string ToJson(const EventBaseDataObject& record);
    // The procedure's payload: the variable's JSON as a string, stored public and closed to clients.
    std::string PublishPayload(const std::string& content) const;

    explicit GlobalVariable(MM& mm) : mm(mm) {}
    virtual ~GlobalVariable() = default;

    // The variable's key in the shared collection.
    virtual std::string_view GlobalVariableName() const = 0;

    // The record on the server, or the default one when there is none or it can't be read; a failure is logged.
    // `found` says whether a record was read, or why none could be.
    Routine GrabSimpleGlobalVariable(SimpleGVDataObject& result, Result<bool>* found = nullptr);
    Routine GrabGlobalVariableEvent(EventBaseDataObject& result, Result<bool>* found = nullptr);

    // Asks the procedure `rpcCall` to store `content` as this variable, and logs how it went. Only an administrator's
    // session is let through.
    Routine UpdateOrCreateGlobalVariable(std::string content, std::string rpcCall);

protected:
    MM& mm;

private:
    template <class Record, class Parse>
    Routine Grab(Record& result, Result<bool>* found, Parse parse);
};

// The oldest version of the game that may post to the Cash board. Inactive, or missing, it lets every version post.
class GameVersion : public GlobalVariable {
public:
    using GlobalVariable::GlobalVariable;

    static constexpr std::string_view AnyVersion = "0.0.0.0.0";

    bool isActive = false;
    std::string GameVersionBenchmark{AnyVersion};  // to publish, or as last read

    std::string_view GlobalVariableName() const override { return "GameVersion"; }
    SimpleGVDataObject GameVersionData() const { return {isActive, GameVersionBenchmark}; }
    std::string BaseGVContent() const { return ToJson(GameVersionData()); }

    // Never fails: a server out of reach leaves every version allowed.
    Routine GetGameVersionBenchmark();
    Routine OnCreateGameVersionClick();
};

// The summer cruise as the server runs it: whether it is on, and the players' two shared goals.
class SummerCruise : public GlobalVariable {
public:
    using GlobalVariable::GlobalVariable;

    static constexpr std::string_view CommunityGoalStars = "Stars", CommunityGoalLifeboats = "Lifeboats";
    // What each goal adds per call of the community update.
    static constexpr double StarsStep = 100, LifeboatsStep = 10;

    bool isActive = false;
    CalculationType starsEventType = CalculationType::additive;
    double starsValueGoal = 0, starsProgressInitialValue = 0;
    CalculationType lifeBoatEventType = CalculationType::additive;
    double lifeBoatValueGoal = 0, lifeBoatProgressInitialValue = 0;

    std::string_view GlobalVariableName() const override { return "SummerCruise"; }
    EventBaseDataObject summerCruiseData() const;
    std::string BaseGVContent() const { return ToJson(summerCruiseData()); }

    // Reads the record, and hands whether the cruise is on to the events' calendar when there is one.
    Routine ProcessSummerCruiseGV();
    Routine OnCreateSummerCruiseClick();
    Routine UpdateSummerCruiseCommunityGoals();
};

// Reads the cruise's record at start, for the events' calendar.
Routine ReadSummerCruiseRecord(MM& mm);

// The text of a goal's kind, where it has one: "ADD" and "SUB".
std::optional<std::string> EventTypeText(CalculationType type);

}  // namespace orvak
