#pragma once
// Counts heap allocations made by the whole process. The global operator new is replaced once,
// in AllocationCounter.cpp; benchmarks read the count around their measured loop and report the
// allocations per iteration as a counter ("allocs"), which must read 0 for steady-state paths.

#include <cstdint>

namespace bench {

uint64_t AllocationCount();

// Counts the allocations made between construction and Count().
class AllocationScope {
public:
    AllocationScope() : start_(AllocationCount()) {}
    uint64_t Count() const { return AllocationCount() - start_; }

private:
    uint64_t start_;
};

}  // namespace bench
