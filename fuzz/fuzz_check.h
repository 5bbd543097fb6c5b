#pragma once
// A failed invariant in a fuzz target: print it and abort, so that the fuzzer keeps
// the input.

#include <cstdio>
#include <cstdlib>

#define KV_CHECK(condition)                                                             \
    do {                                                                                \
        if (!(condition)) {                                                             \
            std::fprintf(stderr, "check failed: %s (line %d)\n", #condition, __LINE__); \
            std::abort();                                                               \
        }                                                                               \
    } while (false)
