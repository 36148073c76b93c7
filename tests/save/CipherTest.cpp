#include <algorithm>

#include <gmock/gmock.h>
#include <openssl/evp.h>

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

// The rounds ciphered by the processor's instructions, where it has them, are read back by the library's: every length
// of a block and around it, each byte of the document its own, under several keys.
TEST(Cipher, EveryLengthOfDocumentReadsBackUnderEveryKey) {
    for (const std::string_view passPhrase :
         {DefaultPassPhrase, std::string_view("Ünïcode 🙂"), std::string_view("")}) {
        for (const std::size_t length : {1u, 2u, 15u, 16u, 17u, 31u, 33u, 47u, 48u, 49u, 20'000u}) {
            std::string document(length, '\0');
            for (std::size_t at = 0; at < length; ++at) document[at] = static_cast<char>((at * 131 + length) % 256);
            const std::string text = *Encipher(document, passPhrase);
            EXPECT_EQ(text.size(), (length / 16 + 2) * 16 / 3 * 4 + ((length / 16 + 2) * 16 % 3 ? 4 : 0));
            EXPECT_EQ(Deciphered(text, passPhrase), document) << length << " bytes under \"" << passPhrase << '"';
        }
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

// A text of one block that deciphers as "x" and fifteen bytes of 15, with the vector in front of it changed so that
// the block's byte `at` deciphers as `becomes` instead: the vector is laid over the block's plaintext.
std::string WithPlainByte(std::size_t at, unsigned char becomes) {
    const std::string text = *Encipher("x", DefaultPassPhrase);
    std::string bytes(33, '\0');  // and the zero that the one '=' stands for
    auto* raw = reinterpret_cast<unsigned char*>(bytes.data());
    EVP_DecodeBlock(raw, reinterpret_cast<const unsigned char*>(text.data()), 44);
    bytes[at] = static_cast<char>(bytes[at] ^ 15 ^ becomes);
    std::string changed(45, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(changed.data()), raw, 32);
    changed.pop_back();
    return changed;
}

TEST(Cipher, ReadsOnlyWholePadding) {
    const std::string refused = "refused: the text is damaged, or was made with another pass phrase";
    const std::pair<std::string, std::string> cases[] = {
        {WithPlainByte(15, 15), "x"},
        {WithPlainByte(15, 1), "x" + std::string(14, '\x0F')},  // one byte of padding, the rest the document's
        {WithPlainByte(15, 0), refused},                        // no padding at all
        {WithPlainByte(15, 16), refused},                       // a whole block of padding, but one byte of it
        {WithPlainByte(15, 17), refused},                       // more than a block
        {WithPlainByte(14, 14), refused},                       // fifteen bytes, one of them another
        {WithPlainByte(1, 0), refused},
    };
    for (const auto& [text, document] : cases) EXPECT_EQ(Deciphered(text), document) << text;
}

// Another pass phrase makes rubbish of every block; damage leaves the first block a document's start, or makes no
// cipher text at all. Two hundred phrases are all told apart from the save's own (a phrase of the same sum of code
// units makes the same key, and opens the save).
TEST(Cipher, TellsAnotherPassPhraseFromDamage) {
    const std::string document = R"({"ONSC":true,"GV":"v1.2.3","K0":{"a":1.5,"b":12}})";
    const std::string text = *Encipher(document, DefaultPassPhrase);
    EXPECT_FALSE(MadeWithAnotherPassPhrase(text, DefaultPassPhrase));
    EXPECT_FALSE(MadeWithAnotherPassPhrase(*Encipher("{}", "mine"), "mine"));
    std::string flipped = text;
    std::reverse(flipped.begin() + 50, flipped.begin() + 70);
    const std::string damaged[] = {text.substr(0, text.size() / 2), flipped, "", "rubbish", std::string(40, '*')};
    for (const std::string& spoiled : damaged) EXPECT_FALSE(MadeWithAnotherPassPhrase(spoiled, DefaultPassPhrase));
    for (int i = 0; i < 200; ++i) {
        const std::string other = std::string(DefaultPassPhrase.substr(0, 15 - i % 3)) + std::string(i + 1, 'x');
        EXPECT_TRUE(MadeWithAnotherPassPhrase(text, other)) << other;
    }
}

}  // namespace
}  // namespace orvak
