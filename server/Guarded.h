#pragma once

// A connection's executor: its strand, with a boundary around everything that runs on it. Every handler of the
// connection runs through it, its own and the steps of the operations it starts (an HTTP read or write, the TLS
// stream's tries), so whatever one of them throws is caught here, on the connection's strand, and handed to the
// connection's guard, which closes that connection alone. Nothing that one connection meets reaches the threads that
// run all of them, where it would end the process.

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include <boost/asio/execution.hpp>
#include <boost/asio/prefer.hpp>
#include <boost/asio/query.hpp>
#include <boost/asio/require.hpp>

namespace orvak::server {

// What a connection does with what its handlers threw: called on its strand, and throws nothing.
class Guard {
public:
    virtual ~Guard() = default;
    virtual void Caught(std::exception_ptr thrown) noexcept = 0;
};

// An executor as `Inner` is, its every function run within the guard.
template <typename Inner>
class Guarded {
public:
    Guarded(Inner inner, std::shared_ptr<Guard> guard) noexcept : inner(std::move(inner)), guard(std::move(guard)) {}

    template <typename Function>
    void execute(Function&& function) const {
        inner.execute([function = std::decay_t<Function>(std::forward<Function>(function)), guard = guard]() mutable {
            try {
                function();
            } catch (...) {
                guard->Caught(std::current_exception());
            }
        });
    }

    // Its properties are the inner executor's; one required or preferred keeps the guard.
    template <typename Property>
    auto query(const Property& property) const -> decltype(boost::asio::query(std::declval<const Inner&>(), property)) {
        return boost::asio::query(inner, property);
    }
    template <typename Property>
    auto require(const Property& property) const
        -> Guarded<std::decay_t<decltype(boost::asio::require(std::declval<const Inner&>(), property))>> {
        return {boost::asio::require(inner, property), guard};
    }
    template <typename Property>
    auto prefer(const Property& property) const
        -> Guarded<std::decay_t<decltype(boost::asio::prefer(std::declval<const Inner&>(), property))>> {
        return {boost::asio::prefer(inner, property), guard};
    }

    friend bool operator==(const Guarded& a, const Guarded& b) noexcept {
        return a.inner == b.inner && a.guard == b.guard;
    }
    friend bool operator!=(const Guarded& a, const Guarded& b) noexcept { return !(a == b); }

private:
    Inner inner;
    std::shared_ptr<Guard> guard;
};

}  // namespace orvak::server
