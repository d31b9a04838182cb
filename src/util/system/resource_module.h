// Texts from a module's string table, and the owners of a resource library.
#pragma once

#include <string>

#include "base/handles.h"

// Empty when the module is null or has no such string.
std::string LoadModuleString(HMODULE module, int id);

class NPResModule {
public:
    // Frees the library held before.
    bool Load(const std::string& fileName);
    bool Free();
    std::string LoadString(int id) const { return LoadModuleString(GetInstance(), id); }
    HMODULE GetInstance() const { return library_.get(); }

private:
    UniqueLibrary library_;
};

// A resource library that knows where its file is.
class NCResource {
public:
    virtual ~NCResource() = default;

    virtual bool LoadModule() = 0;
    std::string LoadString(int id) const { return module_.LoadString(id); }
    // Null until the library is loaded.
    HMODULE GetInstance() const { return module_.GetInstance(); }

protected:
    NPResModule module_;
};
