// Marks a function built for the baseline processor and, where the processor has them, for
// 256-bit vector instructions, the version being chosen when the program loads.
#pragma once

#include "core/common/thread_sanitizer.h"

// ThreadSanitizer cannot run the code that chooses (it runs before the sanitizer is set up,
// and the program crashes on loading), so that build keeps the baseline version alone.
#ifdef JOLTSCOPE_THREAD_SANITIZER
#define JOLTSCOPE_WIDE_VECTOR_CLONES
#else
#define JOLTSCOPE_WIDE_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#endif
