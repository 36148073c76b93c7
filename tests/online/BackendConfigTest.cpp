/*
 * Checks how server settings become a configuration, and how that becomes either a usable address
 * or a failure that tells the player what is wrong. The port stays text until AddressOf, which is
 * where it is checked and turned into a number.
 */
#include <gtest/gtest.h>

#include "harness/FakePlatform.h"
#include "online/BackendConfig.h"

namespace orvak {
namespace {

TEST(BackendConfig, ComesFromTheSettingsWithTheCashBoardByDefault) {
    FakePlatform machine;
    // No leaderboard is set here, so the name "cash" expected below is the default.
    machine.Settings = {{"server/host", "game.example"},
                        {"server/port", "7350"},
                        {"server/key", "k1"},
                        {"server/ca-file", "/etc/ca.pem"}};
    BackendConfig config = BackendConfig::FromSettings(machine);
    EXPECT_EQ(config.CashLeaderboard, "cash");
    const Result<ServerAddress> address = AddressOf(config);
    ASSERT_TRUE(address);
    EXPECT_EQ(std::tuple(address->Scheme, address->Host, address->Port, address->Key),
              std::tuple("https", "game.example", 7350, "k1"));
    EXPECT_EQ(config.CaFile, "/etc/ca.pem");

    // A configuration is built from the settings at the time of the call, so a new one is made to
    // see the change.
    machine.Settings["server/leaderboard"] = "weekly";
    EXPECT_EQ(BackendConfig::FromSettings(machine).CashLeaderboard, "weekly");
}

TEST(BackendConfig, BuildsNoClientWithoutAHostOrWithAPortThatIsNotADecimalNumberOfAPort) {
    // The bad ports cover trailing letters, no text, a leading space, a sign, hexadecimal, and the
    // values just outside the range, 0 and 65536.
    const struct {
        std::string Host, Port, Reason;
    } cases[] = {
        {"", "7350", "No server is set: settings.ini names no server host."},
        {"h", "80a", "The server's port \"80a\" isn't a whole number from 1 to 65535."},
        {"h", "", "The server's port \"\" isn't a whole number from 1 to 65535."},
        {"h", " 80", "The server's port \" 80\" isn't a whole number from 1 to 65535."},
        {"h", "-1", "The server's port \"-1\" isn't a whole number from 1 to 65535."},
        {"h", "0", "The server's port \"0\" isn't a whole number from 1 to 65535."},
        {"h", "65536", "The server's port \"65536\" isn't a whole number from 1 to 65535."},
        {"h", "0x50", "The server's port \"0x50\" isn't a whole number from 1 to 65535."},
    };
    for (const auto& [host, port, reason] : cases) {
        const Result<ServerAddress> address = AddressOf({.IP = host, .Port = port});
        ASSERT_FALSE(address) << port;
        EXPECT_EQ(address.Failure().Message, reason);
    }
    EXPECT_EQ(AddressOf({.IP = "h", .Port = "65535"})->Port, 65535);
    // Leading zeros are allowed and don't mean octal: 00080 is 80.
    EXPECT_EQ(AddressOf({.IP = "h", .Port = "00080"})->Port, 80);
}

}  // namespace
}  // namespace orvak
