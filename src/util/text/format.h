// Composing texts from a pattern.
#pragma once

#include <cstdarg>
#include <initializer_list>
#include <string>
#include <string_view>

// As printf, for patterns written in the code.
[[gnu::format(gnu_printf, 1, 2)]] std::string Format(const char* pattern, ...);
[[gnu::format(gnu_printf, 1, 0)]] std::string FormatList(const char* pattern, va_list arguments);

// For patterns that come from a resource or a file. Each "%s" takes the next argument, or nothing when
// none is left; "%%" is a percent sign; everything else stands as written.
std::string Substitute(std::string_view pattern, std::initializer_list<std::string_view> arguments);
