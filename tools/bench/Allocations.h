#pragma once

#include <cstddef>

namespace orvak {

// The benchmarks replace operator new and delete, to count what is allocated and how much of it is alive.
struct Allocations {
    long long Count = 0;
    std::size_t LiveBytes = 0;

    static Allocations Now();
};

}  // namespace orvak
