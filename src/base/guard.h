// No C++ exception may leave a DLL. Every export, COM operation and window procedure that can throw
// runs its body through Guard.
#pragma once

#include <exception>
#include <new>
#include <type_traits>

#include "base/win32.h"

class ComError : public std::exception {
public:
    explicit ComError(HRESULT result) : result_(result) {}
    HRESULT Result() const { return result_; }
    const char* what() const noexcept override { return "a COM call failed"; }

private:
    HRESULT result_;
};

inline void ThrowIfFailed(HRESULT result) {
    if (FAILED(result)) throw ComError(result);
}

// Answers what the body answers, or 0, null or nothing when it throws.
template <class Body>
auto Guard(Body&& body) noexcept -> decltype(body()) {
    try {
        return body();
    } catch (...) {
        return decltype(body())();
    }
}

// The same for a body that answers an HRESULT, where 0 would mean success.
template <class Body>
HRESULT GuardResult(Body&& body) noexcept {
    try {
        return body();
    } catch (const ComError& error) {
        return error.Result();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}
