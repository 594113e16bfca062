// SPDX-FileCopyrightText: 2026 The checked-vector authors
// SPDX-License-Identifier: BSL-1.0
// The helper macros of the checked vector's headers. Each header includes
// this after its own includes and suVectorMacrosEnd.h at its end, so that
// none of them is left defined for the code that includes it. No include
// guard: each header defines them afresh.
// NOLINTBEGIN(llvm-header-guard,portability-*,cppcoreguidelines-macro-usage)

#if defined(__cpp_constexpr_dynamic_alloc) && __cpp_constexpr_dynamic_alloc >= 201907L
#define SUVECTOR_CONSTEXPR constexpr
#else
#define SUVECTOR_CONSTEXPR
#endif

// The header's few raw pointer steps sit between these, each with its reason
// beside it, so that code built with Clang's -Wunsafe-buffer-usage is warned
// about its own pointer arithmetic and never about the vector's.
#ifdef __has_warning
#if __has_warning("-Wunsafe-buffer-usage")
#define SUVECTOR_UNSAFE_BUFFER_BEGIN _Pragma("clang unsafe_buffer_usage begin")
#define SUVECTOR_UNSAFE_BUFFER_END _Pragma("clang unsafe_buffer_usage end")
#endif
#endif
#ifndef SUVECTOR_UNSAFE_BUFFER_BEGIN
#define SUVECTOR_UNSAFE_BUFFER_BEGIN
#define SUVECTOR_UNSAFE_BUFFER_END
#endif

// On what returns a view of a vector, so that Clang warns (-Wdangling) about
// a view of a temporary vector kept past its statement.
#ifdef __has_cpp_attribute
#if __has_cpp_attribute(clang::lifetimebound)
#define SUVECTOR_LIFETIMEBOUND [[clang::lifetimebound]]
#endif
#endif
#ifndef SUVECTOR_LIFETIMEBOUND
#define SUVECTOR_LIFETIMEBOUND
#endif

// The small functions of every access, inlined wherever they are used. In a
// debug build (-O0, -Og) each would otherwise stay a call, several for each
// element where std::vector's at() makes one or two. And GCC inlines the
// iterator's read, its step back and its promises late otherwise, after the
// passes that drop a check the loop's own test has made or that vectorise
// the loop: at -O2 GCC 12 then keeps one check in every reverse loop, and at
// -O3 leaves an rbegin() loop scalar in a file that also has a range-for.
#ifdef __GNUC__
#define SUVECTOR_INLINE [[gnu::always_inline]]
#else
#define SUVECTOR_INLINE
#endif

// A refusal's own functions: out of line and off the hot path, so that a
// check costs its compare and a call, and the loops around it keep their
// code.
#ifdef __GNUC__
#define SUVECTOR_COLD [[gnu::cold, gnu::noinline]] inline
#else
#ifdef _MSC_VER
#define SUVECTOR_COLD __declspec(noinline) inline
#else
#define SUVECTOR_COLD inline
#endif
#endif

// Whether the including file is built with exceptions. Without them a
// refusal ends the program at once, and everything the headers define sits
// in an inline namespace of that mode's own (suVectorNoExceptions), so that
// files built the two ways share no inline function: the linker would
// otherwise keep one copy for both, and a file's catch would meet a trap.
#if defined(__cpp_exceptions) || defined(_CPPUNWIND)
#define SUVECTOR_BEGIN_NAMESPACE
#define SUVECTOR_END_NAMESPACE
#else
#define SUVECTOR_NO_EXCEPTIONS
#define SUVECTOR_BEGIN_NAMESPACE inline namespace suVectorNoExceptions {
#define SUVECTOR_END_NAMESPACE }
#endif

// NOLINTEND(llvm-header-guard,portability-*,cppcoreguidelines-macro-usage)
