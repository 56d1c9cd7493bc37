// Defines JOLTSCOPE_THREAD_SANITIZER when the program is built with ThreadSanitizer.
#pragma once

#if defined(__SANITIZE_THREAD__)
#define JOLTSCOPE_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define JOLTSCOPE_THREAD_SANITIZER 1
#endif
#endif
