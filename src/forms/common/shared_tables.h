// Tables that several forms have in common.
#pragma once

#include "forms/common/form_info.h"

inline constexpr SelectorList kEditions34Lists[] = {{kAnyOtherCase, CodeList::Editions34}};

inline constexpr SelectorList kEditions34Or21Lists[] = {{3, CodeList::Editions34},
                                                        {kAnyOtherCase, CodeList::Editions21}};

// For the forms whose edition of 2017 dropped the personal number.
inline constexpr SelectorList kEditions346Lists[] = {
    {3, CodeList::Editions34},
    {7, CodeList::Editions346},
    {kAnyOtherCase, CodeList::Editions46},
};

// The print fields of the first fifteen items of a form with the short taxpayer block.
inline constexpr PrintRun kShortTaxpayerFields[] = {
    {.field = 2010, .item = 0, .count = 7},   // 提出日, 税務署, 納税地のフリガナと郵便番号
    {.field = 2223, .item = 7, .count = 2},   // 納税地
    {.field = 2018, .item = 9, .count = 3},   // 電話番号
    {.field = 2030, .item = 12},              // フリガナ
    {.field = 2235, .item = 13, .count = 2},  // 氏名又は名称及び代表者氏名
};

// Those of the first thirty of a form with the long one. Item 25 is printed with item 26 behind it.
inline constexpr PrintRun kLongTaxpayerFields[] = {
    {.field = 2010, .item = 0, .count = 7},   // 提出日, 税務署, 納税地のフリガナと郵便番号
    {.field = 2223, .item = 7, .count = 2},   // 納税地
    {.field = 2018, .item = 9, .count = 6},   // 電話番号, 本店のフリガナと郵便番号
    {.field = 2237, .item = 15, .count = 2},  // 本店又は主たる事務所の所在地
    {.field = 2025, .item = 17, .count = 9},  // 電話番号, 名称, 代表者氏名, 代表者住所
    {.field = 2034, .item = 27, .count = 3},  // 代表者の電話番号
};

// Template 2508 has the number boxes.
inline constexpr TemplateChoice kNumberedInEdition4[] = {{{4}, 2508}, {kAlways, 2504}};

inline constexpr TemplateChoice kNumberedInEditions46[] = {{{4, 6}, 2508}, {kAlways, 2504}};

// In template 2510 the thirteen boxes are for a corporate number alone.
inline constexpr TemplateChoice kOwnTemplateInEdition6[] = {{{6}, 2510}, {{4}, 2508}, {kAlways, 2504}};

// The heading of the number boxes: 法人番号 in edition 6, else 個人番号又は法人番号.
inline constexpr ElementVariant kNumberHeadingVariants[] = {{2674, {6}, 2675}, {2674, kAlways, 2676}};

// 名称, 代表者氏名, their フリガナ, 納税地 and its フリガナ.
template <int kBytes>
inline constexpr FontFitEntry kNameAndPlaceFontFit[] = {
    {2235, kBytes}, {2236, kBytes}, {2030, kBytes}, {2223, kBytes}, {2224, kBytes}, {2014, kBytes},
};
inline constexpr std::span<const FontFitEntry> kShortFontFitTable = kNameAndPlaceFontFit<50>;
inline constexpr std::span<const FontFitEntry> kShortFontFitTable52 = kNameAndPlaceFontFit<52>;
inline constexpr std::span<const FontFitEntry> kShortFontFitTable54 = kNameAndPlaceFontFit<54>;

inline constexpr FontFitEntry kTaxpayerFontFitTable[] = {
    {2033, 52}, {2032, 52}, {2031, 46}, {2030, 52}, {2029, 52}, {2028, 52},
    {2237, 52}, {2238, 52}, {2021, 52}, {2223, 52}, {2224, 52}, {2014, 52},
};
