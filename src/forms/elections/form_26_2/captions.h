// The label cells of form 26_2, beyond kFullTaxpayerCaptions.
#pragma once

#include "forms/common/caption.h"

// Gives form 26_2 the texts and looks of its own label cells, and names its value cells for
// messages. form_26_2.cpp passes both arrays to the form's body together with the shared tables
// for the full taxpayer block. The cells from 201 on belong mostly to layouts that depend on
// edition and kind of filer, and the groups in form_26_2.cpp decide which of them appear. The cell
// numbers here must therefore agree with the ranges written there.
constexpr Caption kCaptions[] = {
    {"134", Text::Blank, look::kDeclaration.Bottom(color::kFace)},
    {"135", 31911, look::kUnit},        // ①
    {"136", 31912, look::kRowHeading},  // 適用開始中間申告対象期間
    {"137", 31905, look::kUnit},        // 自平成
    {"138", 31902, look::kUnit},        // 年
    {"139", 31903, look::kUnit},        // 月
    {"140", 31904, look::kLastUnit},    // 日
    {"141", 31906, look::kUnit},        // 至平成
    {"142", 31902, look::kUnit},        // 年
    {"143", 31903, look::kUnit},        // 月
    {"144", 31904, look::kLastUnit},    // 日
    {"145", 31907, look::kGap.Right(color::kFace)},
    {"146", 31907, look::kGap},
    {"147", 31913, look::kUnit},        // ②
    {"148", 31914, look::kRowHeading},  // ①の中間申告対象期間を…
    {"149", 31905, look::kUnit},        // 自平成
    {"150", 31902, look::kUnit},        // 年
    {"151", 31903, look::kUnit},        // 月
    {"152", 31904, look::kLastUnit},    // 日
    {"153", 31906, look::kUnit},        // 至平成
    {"154", 31902, look::kUnit},        // 年
    {"155", 31903, look::kUnit},        // 月
    {"156", 31904, look::kLastUnit},    // 日
    {"157", 31907, look::kGap.Right(color::kFace)},
    {"158", 31907, look::kGap},
    {"159", 31915, look::kUnit},        // ③
    {"160", 31916, look::kRowHeading},  // ②の直前の課税期間
    {"161", 31905, look::kUnit},        // 自平成
    {"162", 31902, look::kUnit},        // 年
    {"163", 31903, look::kUnit},        // 月
    {"164", 31904, look::kLastUnit},    // 日
    {"165", 31907, look::kUnit},
    {"166", 31907, look::kUnit},
    {"167", 31906, look::kUnit},         // 至平成
    {"168", 31902, look::kUnit},         // 年
    {"169", 31903, look::kUnit},         // 月
    {"170", 31904, look::kLastUnit},     // 日
    {"171", 31917, look::kUnit},         // ④
    {"172", 31918, look::kRowHeading},   // ③の課税期間における確…
    {"173", 31920, look::kUnit},         // ⑤
    {"174", 31921, look::kRowHeading},   // 月数按分（④×6／③の…
    {"175", 31923, look::kOpenHeading},  // 参考事項
    {"179", 31903, look::kUnit},         // 月
    {"181", 31903, look::kUnit},         // 月
    {"182", 31904, look::kLastUnit},     // 日
    {"183", 31907, look::kGap},
    {"184", 31924, look::kRowHeading},  // 届出区分
    {"185", Text::AccountantTwoLines, look::kRowHeading},
    {"186", Text::Telephone, look::kOpenHeading},
    {"187", Text::Dash, look::kOpenUnit},
    {"188", Text::Dash, look::kOpenUnit},
    {"189", Text::Blank, look::kOpenRowEnd},
    {"200", 31910, look::kDeclaration},  // 下記のとおり、中間申告…
    {"201", Text::Blank, look::kDeclaration.Bottom(color::kFace)},
    {"202", Text::EitherNumber, look::kRowHeading},
    {"204", Text::Blank, look::kDeclaration.Bottom(color::kFace)},
    {"205", Text::Blank, look::kDeclaration.Bottom(color::kFace)},
    {"206", Text::EitherNumber, look::kNumberHeading},
    {"208", Text::Blank, look::kRowEnd.Left(color::kHeadingEdge)},
    {"209", Text::Blank, look::kDeclaration.Bottom(color::kFace)},
    {"210", Text::Blank, look::kDeclaration},
    {"211", Text::Blank, look::kDeclaration.Bottom(color::kFace)},
    {"212", Text::CorporateNumber, look::kRowHeading},
    {"214", Text::Blank, look::kDeclaration.Bottom(color::kFace)},
    {"215", Text::CorporateNumber, look::kRowHeading},
    {"216", Text::Blank, look::kRowEnd.Left(color::kHeadingEdge)},
};

// The captions that name the value cells in a message, beyond kFullTaxpayerValueCaptions.
constexpr ValueCaption kValueCaptions[] = {
    {"031-036", "136"},         // 適用開始中間申告対象期間
    {"037-042", "148"},         // ①の中間申告対象期間を含む課税期間
    {"043-048", "160"},         // ②の直前の課税期間
    {"051", "172"},             // ③の課税期間における確定消費税額
    {"052", "174"},             // 月数按分（④×6／③の月数）
    {"056-058", "175"},         // 参考事項
    {"073", "185"},             // 税理士署名押印
    {"074-076", "186", "185"},  // 税理士署名押印 電話番号
    {"203", "202"},             // 個人番号又は法人番号
    {"213", "212"},             // 法人番号
};
