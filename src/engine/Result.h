#pragma once

#include <string>
#include <utility>
#include <variant>

namespace orvak {

// Why something failed, in words fit for the log.
struct Error {
    std::string Message;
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
