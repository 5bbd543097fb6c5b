// Options of the sanitizer runtimes for every program of the sanitized build (KV_SANITIZE).
// The environment (ASAN_OPTIONS, UBSAN_OPTIONS, LSAN_OPTIONS) still overrides them.

extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:"
           "check_initialization_order=1:abort_on_error=1";
}

const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

// Leaks inside libraries that are not built with the sanitizers (Qt, fontconfig), one
// "leak:<library or function>" line each. The test suite shows none with Debian's Qt 6.4,
// so nothing is suppressed; a leak of the program's own is never listed here.
const char* __lsan_default_suppressions() { return ""; }
}
