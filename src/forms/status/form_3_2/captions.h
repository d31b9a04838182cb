// The label cells of form 3_2, beyond kFullTaxpayerCaptions101.
#pragma once

#include "forms/common/caption.h"

constexpr Caption kCaptions[] = {
    {"135", 11307, look::kDeclaration},  // 下記のとおり、特定期間…
    {"136", 11308, look::kRowHeading},   // 適用開始課税期間
    {"137", 11301, look::kUnit},         // 自平成
    {"138", 11303, look::kUnit},         // 年
    {"139", 11304, look::kUnit},         // 月
    {"140", 11305, look::kLastUnit},     // 日
    {"141", 11306, look::kGap.Right(color::kFace)},
    {"142", 11302, look::kUnit},      // 至平成
    {"143", 11303, look::kUnit},      // 年
    {"144", 11304, look::kUnit},      // 月
    {"145", 11305, look::kLastUnit},  // 日
    {"146", 11306, look::kGap},
    {"147", 11309, look::kRowHeading},  // 上記期間の特定期間
    {"148", 11306, look::kUnit},
    {"149", 11301, look::kUnit},      // 自平成
    {"150", 11303, look::kUnit},      // 年
    {"151", 11304, look::kUnit},      // 月
    {"152", 11305, look::kLastUnit},  // 日
    {"153", 11306, look::kUnit},
    {"154", 11302, look::kUnit},      // 至平成
    {"155", 11303, look::kUnit},      // 年
    {"156", 11304, look::kUnit},      // 月
    {"157", 11305, look::kLastUnit},  // 日
    {"158", 11306, look::kUnit},
    {"159", 11310, look::kRowHeading},                              // 事業内容
    {"160", 11311, look::kOpenHeading},                             // 参考事項
    {"161", 11312, look::kRowHeading},                              // 左記期間の総売上高
    {"162", 11313, look::kRowHeading},                              // 左記期間の課税売上高
    {"163", 11314, look::kRowHeading},                              // 左記期間の給与等支払額
    {"164", 11315, look::kVerticalSection.Left(color::kSideRule)},  // 内容等事業
    {"165", 11316, look::kRowHeading},                              // 生年月日又は設立年月日
    {"166", 11306, look::kUnit},
    {"167", 11303, look::kUnit},      // 年
    {"168", 11304, look::kUnit},      // 月
    {"169", 11305, look::kLastUnit},  // 日
    {"170", 11306, look::kUnit},
    {"171", 11317, look::kRowHeading},  // 事業年度
    {"172", 11318, look::kUnit},        // 自
    {"173", 11304, look::kUnit},        // 月
    {"174", 11319, look::kUnit},        // 日至
    {"175", 11304, look::kUnit},        // 月
    {"176", 11305, look::kLastUnit},    // 日
    {"177", 11306, look::kGap},
    {"178", 11320, look::kRowHeading},  // 資本金
    {"179", 11306, look::kUnit},
    {"180", Text::AccountantTwoLines, look::kRowHeading},
    {"181", Text::Telephone, look::kOpenHeading},
    {"182", Text::Blank, look::kRowEnd},
    {"183", Text::Dash, look::kOpenUnit},
    {"184", Text::Dash, look::kOpenUnit},
    {"185", Text::Blank, look::kOpenRowEnd},
    {"186", Text::Blank, look::kMarginBottom},
    {"187", Text::Blank, look::kMargin},
    {"188", Text::Blank, look::kDeclaration.BlankLine(color::kFace).Rules(color::kFace)},
    {"189", Text::EitherNumber, look::kNumberHeading},
    {"191", Text::Blank, look::kRowEnd.Left(color::kHeadingEdge)},
    {"194", Text::Blank, look::kMargin},
    {"195", Text::Blank, look::kDeclaration.Rules(color::kFace)},
    {"196", Text::EitherNumber, look::kRowHeading},
};

// The captions that name the value cells in a message, beyond kFullTaxpayerValueCaptions101.
constexpr ValueCaption kValueCaptions[] = {
    {"031-036", "136"},         // 適用開始課税期間
    {"037-042", "147"},         // 上記期間の特定期間
    {"043-046", "165"},         // 生年月日又は設立年月日
    {"047", "159"},             // 事業内容
    {"048-050", "160"},         // 参考事項
    {"051", "161"},             // 左記期間の総売上高
    {"052", "162"},             // 左記期間の課税売上高
    {"053", "163"},             // 左記期間の給与等支払額
    {"054-057", "171"},         // 事業年度
    {"058", "178"},             // 資本金
    {"059", "180"},             // 税理士署名押印
    {"060-062", "181", "180"},  // 税理士署名押印 電話番号
    {"197", "196"},             // 個人番号又は法人番号
};
