#include "util/files/file_time.h"

#include <algorithm>
#include <ctime>

std::int64_t FileTimeToSeconds(const FILETIME& time) {
    constexpr int kTmBaseYear = 1900;
    FILETIME localTime;
    SYSTEMTIME local;
    if (!FileTimeToLocalFileTime(&time, &localTime) || !FileTimeToSystemTime(&localTime, &local) ||
        local.wYear < kTmBaseYear) {
        return 0;
    }
    std::tm fields{.tm_sec = local.wSecond,
                   .tm_min = local.wMinute,
                   .tm_hour = local.wHour,
                   .tm_mday = local.wDay,
                   .tm_mon = local.wMonth - 1,
                   .tm_year = local.wYear - kTmBaseYear,
                   .tm_isdst = -1};
    return std::max<std::int64_t>(_mktime64(&fields), 0);
}
