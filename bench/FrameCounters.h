#pragma once
// What the frame benchmarks report: allocations per frame and the share of the 1/60 s frame budget. Included
// by one source of each benchmark program, whose allocations it counts by replacing the global new and delete.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long long> allocations{0};

inline long long allocationCount() { return allocations.load(std::memory_order_relaxed); }

constexpr double kFrame = 1.0 / 60.0;

// Seconds per iteration (one frame) as a percentage of the 1/60 s frame budget.
inline benchmark::Counter frameBudgetPercent(const benchmark::State& state) {
    return benchmark::Counter(static_cast<double>(state.iterations()) / (100.0 / kFrame),
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace bench

// The pair is replaced together, so malloc and free do match (the compiler cannot see that).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
