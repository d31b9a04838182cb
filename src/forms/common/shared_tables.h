// Tables that several forms have in common.
#pragma once

#include "forms/common/form_info.h"

inline constexpr SelectorList kEditions34Lists[] = {{kAnyOtherCase, CodeList::Editions34}};

// For the forms whose edition of 2017 dropped the personal number.
inline constexpr SelectorList kEditions346Lists[] = {
    {3, CodeList::Editions34},
    {7, CodeList::Editions346},
    {kAnyOtherCase, CodeList::Editions46},
};

// Template 2508 has the number boxes.
inline constexpr TemplateChoice kNumberedInEdition4[] = {{{4}, 2508}, {kAlways, 2504}};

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
