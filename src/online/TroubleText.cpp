/*
 * Turns a failed request into words for the player. AnswerText goes by the status and the
 * operation's path, and leaves the 4xx statuses to RefusedWords; CloudTroubleText makes a finished
 * sentence of an Error. The server's body is compared with one known line but never quoted.
 */
#include "online/TroubleText.h"

#include <cctype>

#include "wire/Wire.h"

namespace orvak {
namespace {

constexpr int Unauthorized = 401, Forbidden = 403, Conflict = 409, TooLarge = 413, TooMany = 429;

// The status is tried first, then the path. A 400 to SignInEmail matches no case, so it falls
// through to the sentence about the e-mail or password below the switch; a 404 elsewhere gets the
// last line.
std::string RefusedWords(std::string_view path, int status) {
    using namespace wire;
    switch (status) {
        case Unauthorized:
            if (path == SignInEmail) return "The e-mail or the password is wrong. Try again.";
            if (path == SignInService) return "The games service's sign-in wasn't taken. Try signing in again.";
            return "Your sign-in has ended. Sign in again to use the cloud.";
        case Forbidden:
            if (path == SignInService)
                return "This server doesn't take sign-ins through the games service. Sign in with an e-mail.";
            if (path == WriteRecord) return "This account may not post to the board.";
            return "The server doesn't let this account do that.";
        case Conflict:
            if (path == CreateAccount) return "That e-mail has an account already. Sign in with it instead.";
            return "The cloud has changed since the game last read it. Open it again to see what it holds.";
        case TooLarge:
            if (path == WriteObjects) return std::string(TooMuchText);
            return "The request is larger than the server takes.";
        case TooMany: return "The server is busy with many attempts. Wait a minute, then try again.";
        default: break;
    }
    if (path == CreateAccount)
        return "The server didn't take that e-mail, password or name. Check them, then try again.";
    if (path == SignInEmail) return "The server didn't take that e-mail or password. Check them, then try again.";
    return "The server refused the request. The game or the server may need an update.";
}

}  // namespace

std::string AnswerText(std::string_view path, int status, std::string_view body) {
    // Has to come before the other refusals: a 401 for the game's key would otherwise be told as a
    // wrong password or an ended sign-in.
    if (status == Unauthorized && body == wire::WrongKey)
        return "The server didn't take the game's key. Check key under [server] in settings.ini.";
    // Any other, such as a proxy's 502 or a server that failed after its commit, had no answer of the server's own.
    if (status < 400 || status >= 500) return "The server failed to answer. Try again in a few minutes.";
    return RefusedWords(path, status);
}

std::string CloudTroubleText(const Error& why) {
    if (why.Kind == Failing::TooMuch) return std::string(TooMuchText);
    std::string sentence = why.Message.empty() ? std::string(UnreadableText) : why.Message;
    // toupper is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char.
    sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
    if (sentence.back() != '.') sentence += '.';
    return sentence;
}

}  // namespace orvak
