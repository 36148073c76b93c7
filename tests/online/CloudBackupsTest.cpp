#include "loop/OfflineIncome.h"
#include "online/BackendCloud.h"
#include "online/Backups.h"
#include "online/CloudRecords.h"
#include "online/ConfirmSaveLoadPanel.h"
#include "support/AgainstServer.h"

namespace orvak {
namespace {

struct CloudBackups : AgainstServer {
    void SetUp() override {
        AgainstServer::SetUp();
        game.SkipToLevel(21);
        SignIn(game, "cy@example.org");
        // The account's first cloud save: this game's.
        mm.SaveLoad->initializeConfirmSaveLoadPanel(true);
        game.AwaitServer();
    }
    void Check() {
        mm.CloudBackups->OnCheckBackupStorage();
        game.AwaitServer();
    }
    std::string WrittenAt(std::string key) {
        const std::optional<std::string> copy = Stored(game, "save_backups", key);
        if (!copy) return "none";
        const Result<BackupData> backup = ReadBackupData(*copy);
        return backup ? backup->timestamp : "unreadable";
    }
    void Age(std::string key, DateTime::duration age) {
        Store(game, "save_backups", key, ToJson(BackupData{"{}", BackupTimestamp(mm.OI->CurrentTime - age)}));
    }

    TestGame game{Machine()};
    MM& mm = game.mm;
};

TEST_F(CloudBackups, ANewAccountGetsAllFourCopies) {
    Check();
    const std::string now = BackupTimestamp(mm.OI->CurrentTime).substr(0, 16);  // to the minute
    for (const char* key : {"save_extra", "save_daily", "save_weekly", "save_monthly"}) {
        EXPECT_EQ(WrittenAt(key).substr(0, 16), now) << key;
    }
    const std::vector<std::string>& log = game.platform.LogLines;
    for (const char* name : {"Extra", "Daily", "Weekly", "Monthly"}) {
        EXPECT_THAT(log, testing::Contains(fmt::format("Backup {} does not exist", name)));
    }
    const std::optional<std::string> copy = Stored(game, "save_backups", "save_weekly");
    EXPECT_EQ(ReadBackupData(*copy)->data.substr(0, 8), R"({"ONSC":)");
}

TEST_F(CloudBackups, OnlyCopiesPastTheirAgeOrDamagedAreWrittenAgain) {
    using namespace std::chrono;
    Age("save_extra", 7h);
    Age("save_daily", 23h);
    Age("save_weekly", 24h);
    Age("save_monthly", 24h);
    const std::string daily = WrittenAt("save_daily"), weekly = WrittenAt("save_weekly");
    game.Run(1s);
    Check();
    EXPECT_EQ(WrittenAt("save_extra").substr(0, 19), BackupTimestamp(mm.OI->CurrentTime).substr(0, 19));
    EXPECT_EQ(WrittenAt("save_daily"), daily);

    // A copy that isn't a record stops nothing: the monthly one after it is renewed too.
    Store(game, "save_backups", "save_daily", "not a record");
    Age("save_monthly", 31 * 24h);
    game.Run(1s);
    Check();
    const std::string now = BackupTimestamp(mm.OI->CurrentTime).substr(0, 19);
    EXPECT_EQ(WrittenAt("save_daily").substr(0, 19), now);
    EXPECT_EQ(WrittenAt("save_monthly").substr(0, 19), now);
    EXPECT_EQ(WrittenAt("save_weekly"), weekly);
}

// An account whose objects take all that the server keeps for one gets no copy, and the status line says why.
TEST_F(CloudBackups, AnAccountWhoseCloudIsFullGetsNoCopyAndIsToldWhy) {
    // As an operator would find it: the account's objects at the server's bound, 64 MiB.
    ASSERT_TRUE(
        server.Sql("UPDATE stored_bytes SET bytes = 67108864 WHERE owner = '" + mm.Auth->session->UserId + "'"));
    Check();
    for (const char* key : {"save_extra", "save_daily", "save_weekly", "save_monthly"}) {
        EXPECT_EQ(WrittenAt(key), "none") << key;
    }
    EXPECT_EQ(game.Text("confirm-cloud/status"), "UNABLE TO SAVE: MORE THAN THE CLOUD KEEPS");
}

}  // namespace
}  // namespace orvak
