// Ways to make a neighbour of the add-in fail in this process, while everything else stays real.
#pragma once

#include <bit>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "base/com_ptr.h"
#include "suite/data_store.h"

// Puts a fault in place. It lasts as long as the result.
using Fault = std::function<std::shared_ptr<void>()>;

// How often this process has run into a failing call, library or setting.
inline int faultsMet = 0;

Fault NoClass(const CLSID& clsid);
Fault NoLibrary(const char* fileName);
// A value of the product's registry key.
Fault NoSetting(const char* name);
// The same value as another application sets it.
Fault Setting(const char* name, std::string value);
Fault NoPrinters();

std::shared_ptr<void> ReplaceFunction(void** slot, void* replacement);

template <class Result, class... Arguments>
Result __stdcall FailingOperation(IUnknown*, Arguments...) {
    ++faultsMet;
    if constexpr (std::is_same_v<Result, HRESULT>) return E_FAIL;
    return Result();
}

// Where the table of the object's class, which all its objects share, holds the operation.
template <class Interface, class Result, class... Arguments>
void** VirtualSlot(Interface* object, Result (__stdcall Interface::*operation)(Arguments...)) {
    // How GCC represents a pointer to a virtual function.
    struct VirtualFunction {
        size_t offsetPlusOne;
        ptrdiff_t adjustment;
    };
    void** const table = *reinterpret_cast<void***>(object);
    return table + std::bit_cast<VirtualFunction>(operation).offsetPlusOne / sizeof(void*);
}

// The operation fails in every object of the class, those that exist already too.
template <class Interface, class Result, class... Arguments>
Fault Failing(const CLSID& clsid, const IID& iid, Result (__stdcall Interface::*operation)(Arguments...)) {
    return [=] {
        const auto object = CreateComObject<Interface>(clsid, CLSCTX_INPROC_SERVER, iid);
        return ReplaceFunction(VirtualSlot(object.Get(), operation),
                               reinterpret_cast<void*>(FailingOperation<Result, Arguments...>));
    };
}

template <class Interface, class Result, class... Arguments>
Fault Failing(const CLSID& clsid, Result (__stdcall Interface::*operation)(Arguments...)) {
    return Failing(clsid, Interface::kIid, operation);
}

// Another application's resource library: once loaded, it gives the add-in only these of its strings.
struct StringRange {
    UINT first;
    UINT last;
};
Fault LibraryHoldingOnly(const char* fileName, std::vector<StringRange> strings);

// The stores of one form give the item in this state, as an application gives an item that it computes.
Fault ItemInState(const IID& store, int item, ItemState state);
