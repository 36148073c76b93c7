#include <gmock/gmock.h>

#include "harness/SampleState.h"
#include "save/Cipher.h"

namespace orvak {
namespace {

std::string Deciphered(std::string_view text, std::string_view passPhrase = DefaultPassPhrase) {
    const auto document = Decipher(text, passPhrase);
    return document ? *document : "refused: " + document.Failure().Message;
}

TEST(Cipher, ReadsATextMadeElsewhere) {
    EXPECT_EQ(Deciphered(SmallSaveText), SmallSaveDocument);
}

TEST(Cipher, GivesANewTextEachTimeThatReadsBackTheSame) {
    for (const auto& [bytes, characters] : {std::pair{1, 44u}, {15, 44u}, {16, 64u}, {32, 88u}}) {
        const std::string document(bytes, 'x');
        const std::string text = *Encipher(document, "Ünïcode 🙂");
        EXPECT_EQ(text.size(), characters);
        EXPECT_NE(text, *Encipher(document, "Ünïcode 🙂"));
        EXPECT_EQ(Deciphered(text, "Ünïcode 🙂"), document);
    }
}

TEST(Cipher, ATextSurvivesBeingWrappedInAnEmail) {
    std::string text(SmallSaveText);
    text.insert(77, "\r\n").insert(30, "\t \f");
    EXPECT_EQ(Deciphered("\uFEFF  " + text + "\u00A0\n"), SmallSaveDocument);
}

TEST(Cipher, RefusesWhatIsNoSaveText) {
    const std::string good(SmallSaveText);
    const std::pair<std::string, const char*> cases[] = {
        {"", "data cannot be empty"},
        {" \n", "data cannot be empty"},
        {std::string(SmallSaveDocument), "not base64"},
        {good.substr(1), "not base64"},
        {"AA=A" + good, "not base64"},
        {"====", "not base64"},
        {good.substr(0, 8) + "é" + good.substr(8), "not base64"},
        {"AAAA", "cut short"},
        {good.substr(0, 60), "cut short"},
        {good.substr(0, 64), "damaged"},
        {std::string(MaxSaveTextBytes + 4, 'A'), "too long"},
    };
    for (const auto& [text, reason] : cases)
        EXPECT_THAT(Deciphered(text), testing::HasSubstr(reason)) << text.substr(0, 40);

    EXPECT_THAT(Deciphered(good, "AnotherPassPhrase"), testing::HasSubstr("another pass phrase"));
    EXPECT_FALSE(Encipher("", DefaultPassPhrase));
}

}  // namespace
}  // namespace orvak
