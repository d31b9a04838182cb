#pragma once

#include <cstddef>

namespace app {

// The bytes that are allocated on all heaps of this process.
std::size_t HeapInUse();

}  // namespace app
