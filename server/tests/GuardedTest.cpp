// The boundary around a connection's handlers: what one throws reaches its own guard, on its strand, and the threads
// that run every connection go on with the others'.
#include <stdexcept>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <gtest/gtest.h>

#include "Guarded.h"

namespace orvak::server {
namespace {

namespace asio = boost::asio;

struct Counted : Guard {
    void Caught(std::exception_ptr thrown) noexcept override {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::exception& error) {
            caught.push_back(error.what());
        }
    }
    std::vector<std::string> caught;
};

TEST(Guarded, WhatAHandlerThrowsReachesItsOwnGuardAndTheOthersRunOn) {
    asio::io_context io;
    auto failing = std::make_shared<Counted>(), other = std::make_shared<Counted>();
    asio::any_io_executor one = Guarded(asio::make_strand(io), failing), two = Guarded(asio::make_strand(io), other);
    // A timer's completion and a posted handler, as a connection's reads and replies come, each throwing.
    asio::steady_timer timer(one);
    timer.expires_after(std::chrono::milliseconds(1));
    timer.async_wait([](boost::system::error_code) { throw std::runtime_error("the timer's"); });
    asio::post(one, [] { throw std::length_error("the posted"); });
    int ran = 0;
    for (int i = 0; i < 3; ++i) asio::post(two, [&] { ++ran; });
    asio::post(one, [&] { ++ran; });
    EXPECT_NO_THROW(io.run());
    std::sort(failing->caught.begin(), failing->caught.end());
    EXPECT_EQ(failing->caught, (std::vector<std::string>{"the posted", "the timer's"}));
    EXPECT_TRUE(other->caught.empty());
    EXPECT_EQ(ran, 4) << "the handlers after those that threw, on both strands";
}

}  // namespace
}  // namespace orvak::server
