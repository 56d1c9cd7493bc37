// Marks a hot loop to be built for the baseline processor and for 256-bit vector instructions,
// the copy chosen when the program starts.
#pragma once

// clang before 16 leaves such copies unlinkable (a call from another file misses the
// dispatcher, and functions they alone call are never emitted), so its builds — the fuzzing and
// thread-checking ones, never the program — keep the baseline copy only.
#if defined(__clang__) && __clang_major__ < 16
#define JOLTSCOPE_VECTOR_CLONES
#else
#define JOLTSCOPE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#endif
