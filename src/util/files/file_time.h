// File times as the run-time library counts time.
#pragma once

#include <cstdint>

#include "base/win32.h"

// Seconds since 1970; 0 when unknown.
std::int64_t FileTimeToSeconds(const FILETIME& time);
