// The interop library: lists the definitions that a bundle has under a keyword.
#include <cstring>

#include "base/guard.h"
#include "host/engine/page/bundle.h"
#include "suite/print_engine.h"
#include "util/text/mbcs.h"

namespace {

// What a kit handle stands for: the names of its last listing.
using Listing = std::vector<std::string>;

int GiveName(const Listing& listing, std::size_t position, interop::Enumeration& place, char* name) {
    const std::size_t next = position + 1;
    std::memcpy(place.state, &next, sizeof next);
    if (position >= listing.size()) return 0;
    CopyMbcs({name, sizeof(PrintSettings::definitionName)}, listing[position]);
    return 1;
}

// The add-in loads the library for each print, and the C++ runtime loses memory each time it is unloaded.
void StayLoaded() {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                       reinterpret_cast<const char*>(StayLoaded), &module);
}

}  // namespace

extern "C" {

void* __stdcall FpKit_New() {
    StayLoaded();
    return new (std::nothrow) Listing;
}

void __stdcall FpKit_Delete(void* kit) { delete static_cast<Listing*>(kit); }

// The library only lists; the engine does the drawing.
void __stdcall FpKit_FillRectColorMode(void* /*kit*/, int /*mode*/) {}

int __stdcall FpKit_GetRFDInfoListByWordFirst(void* kit, const char* bundlePath, const char* keyword,
                                              const interop::SearchBlock* /*search*/,
                                              const char* /*property*/, interop::Enumeration* place,
                                              char* name) {
    if (!kit || !bundlePath || !keyword || !place || !name) return 0;
    return Guard([&] {
        Listing& listing = *static_cast<Listing*>(kit);
        listing.clear();
        for (const engine::BundleEntry& entry : engine::ReadBundle(bundlePath)) {
            if (entry.keyword == keyword) listing.push_back(entry.definition);
        }
        return GiveName(listing, 0, *place, name);
    });
}

int __stdcall FpKit_GetRFDInfoListByWordNext(void* kit, interop::Enumeration* place, char* name) {
    if (!kit || !place || !name) return 0;
    std::size_t position = 0;
    std::memcpy(&position, place->state, sizeof position);
    return GiveName(*static_cast<Listing*>(kit), position, *place, name);
}

}  // extern "C"
