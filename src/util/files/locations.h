// Where files and folders really are.
#pragma once

#include <optional>
#include <string>

#include "base/win32.h"

// Empty when the name is not a path.
std::string GetFullPath(const std::string& name);

// The full path as its volume spells it. False when the volume cannot be asked, which leaves the full
// path, or when there is no full path, which leaves the name.
bool GetCanonicalPath(std::string& path, const std::string& name);

// The file of a loaded module, or of the executable for null; empty when it cannot be told.
std::string GetModulePath(HMODULE module);

// A shell folder by its CSIDL.
std::optional<std::string> GetSpecialFolderPath(int folderId, bool create);
std::optional<std::string> GetMyDocumentsPath();
