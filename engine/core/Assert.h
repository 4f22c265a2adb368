#pragma once
// Asserts for programmer mistakes: wiring that is wrong in the code, never
// bad data met while playing. The message says what to fix. They run in the
// developer, test and sanitizer builds (QUENZA_ASSERTS, on by default, keeps
// NDEBUG off) and are compiled out of a player's Release build, where the
// caller's fallback (log and carry on) takes over.
#include <cstdio>
#include <cstdlib>

#ifdef NDEBUG
#define QUENZA_ASSERT(condition, message) ((void)0)
#else
#define QUENZA_ASSERT(condition, message) \
  ((condition) ? (void)0 : ::engine::detail::AssertFailed(#condition, message, __FILE__, __LINE__))
#endif

namespace engine {
namespace detail {
[[noreturn]] inline void AssertFailed(const char* condition, const char* message, const char* file,
                                      int line) {
  std::fprintf(stderr, "%s:%d: assertion failed: %s\n  %s\n", file, line, condition, message);
  std::fflush(stderr);
  std::abort();
}
}  // namespace detail

// True where QUENZA_ASSERT checks: tests of a wiring mistake expect a death
// there and the logged fallback elsewhere.
inline constexpr bool kAssertsOn =
#ifdef NDEBUG
    false;
#else
    true;
#endif

}  // namespace engine
