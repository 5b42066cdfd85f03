#pragma once

// The coroutine library names the routines use, from <coroutine> where the standard library
// has it, else from <experimental/coroutine> (libc++ 13, which the browser build compiles
// with). Code outside this header names them through namespace host only.

#if __has_include(<coroutine>)
#include <coroutine>
#define XQ_COROUTINE_NAMESPACE std
#else
#include <experimental/coroutine>
#define XQ_COROUTINE_NAMESPACE std::experimental
// Clang warns at every coroutine that it finds the traits in std::experimental; with this
// library that is the only place they are.
#if defined(__has_warning)
#if __has_warning("-Wdeprecated-experimental-coroutine")
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif
#endif
#endif

namespace host {

using XQ_COROUTINE_NAMESPACE::coroutine_handle;
using XQ_COROUTINE_NAMESPACE::suspend_always;
using XQ_COROUTINE_NAMESPACE::suspend_never;

}  // namespace host

#undef XQ_COROUTINE_NAMESPACE
