// The texts of strings.rc.
#pragma once

namespace TestString {
enum : int { Print = 1, Preview, Cancel, WideBlanks, Missing };
}  // namespace TestString
