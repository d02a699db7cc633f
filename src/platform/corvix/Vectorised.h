#pragma once

/// Marks an integer kernel whose plain loops the compiler turns into vector code. On x86-64 it is built twice, and
/// the AVX2 form is chosen at start where the processor has it. Such a function must not throw. Clang builds (the
/// fuzzing and coverage builds) keep one form: its clones leave the helpers they inline undefined at link time.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(DRAVETH_SANITIZE)
#define CVX_VECTORISED __attribute__((target_clones("avx2", "default")))
#else
#define CVX_VECTORISED
#endif
