// The files of the company's folder. Each operation throws a Failure that names the file.
#pragma once

#include <functional>

#include "host/services/store/value.h"

namespace services {

// What the user reads an item as, such as a field's label; empty for an item without a name of its own.
using ItemName = std::function<std::string(int item)>;

// These answer nothing when there is no such file. An item that cannot be read is named by its name, if
// any, then by its number and line for support.
std::optional<std::string> LoadBytes(const std::wstring& path);
std::optional<Values> LoadValues(const std::wstring& path, const ItemName& name = {});

// A failure leaves the old file whole.
void SaveBytes(const std::wstring& path, std::string_view bytes);
void SaveValues(const std::wstring& path, Values values);

}  // namespace services
