// Marks a hot loop to be built for the baseline processor and for 256-bit vector instructions,
// the copy chosen when the program loads.
#pragma once

#include "core/common/thread_sanitizer.h"

// Two checking builds keep the baseline copy alone, never the program: ThreadSanitizer cannot
// run the code that chooses (it runs before the sanitizer is set up, and the program crashes on
// loading), and clang before 16 leaves such copies unlinkable (a call from another file misses
// the dispatcher, and functions they alone call are never emitted).
#if defined(JOLTSCOPE_THREAD_SANITIZER) || (defined(__clang__) && __clang_major__ < 16)
#define JOLTSCOPE_WIDE_VECTOR_CLONES
#else
#define JOLTSCOPE_WIDE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#endif
