#pragma once

#include <optional>
#include <utility>

#include "engine/Component.h"
#include "engine/Reply.h"
#include "harness/Driver.h"

// Runs one request of the game's client to its end, for the tests that talk to a real server.

namespace orvak {

template <class T>
Routine Await(Reply<T> reply, std::optional<Result<T>>& got) {
    got = co_await std::move(reply);
}

template <class T>
Result<T> Outcome(Driver& stage, Reply<T> reply) {
    Component owner(stage.scene);
    std::optional<Result<T>> got;
    owner.Run(Await(std::move(reply), got));
    stage.AwaitServer();
    if (!got) stage.Frame();  // an answer that came in the last frame makes its routine due on the next
    if (!got) return Error{"no answer came"};
    return std::move(*got);
}

}  // namespace orvak
