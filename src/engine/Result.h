#pragma once

#include <string>
#include <utility>
#include <variant>

namespace orvak {

// What a failure leaves known, for the few callers that act on more than its words.
enum class Failing {
    Plainly,
    Unanswered,  // a request went out and no answer came in time: it may have been carried out all the same
    Outdated,    // refused because what it would change has changed since it was read
    SignedOut,   // refused because the server no longer takes the session: it has expired or been ended
    TooMuch,     // refused as more than the server keeps: of one request, or of an account in all
};

// Why something failed, in words fit for the log.
struct Error {
    std::string Message;
    Failing Kind = Failing::Plainly;
};

// A value, or the error that took its place. `Result<>` is for work that yields nothing but can fail.
template <class T = std::monostate, class E = Error>
class [[nodiscard]] Result {
public:
    Result() = default;
    Result(T value) : outcome(std::move(value)) {}
    Result(E error) : outcome(std::move(error)) {}

    explicit operator bool() const { return outcome.index() == 0; }

    T& operator*() { return std::get<0>(outcome); }
    const T& operator*() const { return std::get<0>(outcome); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    const E& Failure() const { return std::get<1>(outcome); }

private:
    std::variant<T, E> outcome;
};

}  // namespace orvak
