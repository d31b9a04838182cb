#include "util/era_date.h"

#include <algorithm>
#include <iterator>

namespace {

struct EraStart {
    int year;
    int month;
    int day;
};

// Indexed by era.
constexpr EraStart kEraStarts[] = {
    {1751, 1, 1},    // 宝暦, which stands for all before 明和
    {1764, 1, 1},    // 明和
    {1772, 1, 1},    // 安永
    {1781, 1, 1},    // 天明
    {1789, 1, 1},    // 寛政
    {1801, 1, 1},    // 享和
    {1804, 1, 1},    // 文化
    {1818, 1, 1},    // 文政
    {1830, 1, 1},    // 天保
    {1844, 1, 1},    // 弘化
    {1848, 1, 1},    // 嘉永
    {1854, 1, 1},    // 安政
    {1860, 1, 1},    // 万延
    {1861, 1, 1},    // 文久
    {1864, 1, 1},    // 元治
    {1865, 4, 7},    // 慶応
    {1868, 9, 8},    // 明治
    {1912, 7, 30},   // 大正
    {1926, 12, 25},  // 昭和
    {1989, 1, 8},    // 平成
    {2019, 5, 1},    // 令和
};
static_assert(std::size(kEraStarts) == Era::Reiwa + 1);

}  // namespace

int GetEraIndex(const CDate& date) {
    const auto hasBegun = [&date](const EraStart& start) {
        return CDate(start.year, start.month, start.day).Serial() <= date.Serial();
    };
    return static_cast<int>(std::count_if(std::begin(kEraStarts) + 1, std::end(kEraStarts), hasBegun));
}

int GetEraYear(const CDate& date) { return date.Year() - kEraStarts[GetEraIndex(date)].year + 1; }

EraDate EraDate::FromDate(const CDate& date) {
    return {GetEraYear(date), date.Month(), date.Day(), GetEraIndex(date)};
}

int EraDate::GetWesternYear() const {
    if (era < 0 || era >= std::ssize(kEraStarts)) return 0;
    return static_cast<int>(kEraStarts[era].year - 1LL + year);
}

CDate EraDate::ToDate() const { return CDate(GetWesternYear(), month, day); }
