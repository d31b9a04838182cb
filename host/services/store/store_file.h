// The files of the company's folder. Each operation throws a Failure that names the file.
#pragma once

#include "host/services/store/value.h"

namespace services {

// These answer nothing when there is no such file.
std::optional<std::string> LoadBytes(const std::wstring& path);
std::optional<Values> LoadValues(const std::wstring& path);

// A failure leaves the old file whole.
void SaveBytes(const std::wstring& path, std::string_view bytes);
void SaveValues(const std::wstring& path, Values values);

}  // namespace services
