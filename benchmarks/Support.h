#pragma once

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <stdexcept>

/// Ends the program with a failure: the time of work that was not done means nothing.
inline void Require(bool condition, const char* expectation)
{
    if (!condition)
        throw std::runtime_error(std::string("expected that ") + expectation);
}

/// Stops the clock while it lives.
class Untimed
{
public:
    explicit Untimed(benchmark::State& state) : _State(state) { state.PauseTiming(); }
    ~Untimed() { _State.ResumeTiming(); }
    Untimed(const Untimed&) = delete;
    Untimed& operator=(const Untimed&) = delete;

private:
    benchmark::State& _State;
};

/// The bytes that the program holds on the heap, with the allocator's own overhead.
inline double HeapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// Gives freed memory back to the system, so that a large benchmark does not depend on what ran before it.
inline void ResetHeap()
{
    malloc_trim(0);
}
