// Allocation-free hot paths of the shared assets.

#include <benchmark/benchmark.h>
