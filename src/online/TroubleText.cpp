#include "online/TroubleText.h"

#include <cctype>
#include <string_view>

namespace orvak {

std::string CloudTroubleText(const Error& why) {
    constexpr std::string_view NoAnswer = "The server can't be reached";
    if (why.Message.starts_with(NoAnswer)) return "The server can't be reached.";
    if (why.Kind == Failing::TooMuch) return std::string(TooMuchText);
    std::string sentence = why.Message.empty() ? "The server's answer couldn't be used" : why.Message;
    sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    if (sentence.back() != '.') sentence += '.';
    return sentence;
}

}  // namespace orvak
