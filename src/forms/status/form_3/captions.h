// The label cells of form 3, beyond kFullTaxpayerCaptions101.
#pragma once

#include "forms/common/caption.h"

constexpr Caption kCaptions[] = {
    {"135", 10307, look::kDeclaration},  // 下記のとおり、基準期間…
    {"136", 10308, look::kRowHeading},   // 適用開始課税期間
    {"137", 10301, look::kUnit},         // 自平成
    {"138", 10303, look::kUnit},         // 年
    {"139", 10304, look::kUnit},         // 月
    {"140", 10305, look::kLastUnit},     // 日
    {"141", 10306, look::kGap.Right(color::kFace)},
    {"142", 10302, look::kUnit},      // 至平成
    {"143", 10303, look::kUnit},      // 年
    {"144", 10304, look::kUnit},      // 月
    {"145", 10305, look::kLastUnit},  // 日
    {"146", 10306, look::kGap},
    {"147", 10309, look::kRowHeading},  // 上記期間の基準期間
    {"148", 10301, look::kUnit},        // 自平成
    {"149", 10303, look::kUnit},        // 年
    {"150", 10304, look::kUnit},        // 月
    {"151", 10305, look::kLastUnit},    // 日
    {"152", 10306, look::kUnit},
    {"153", 10302, look::kUnit},      // 至平成
    {"154", 10303, look::kUnit},      // 年
    {"155", 10304, look::kUnit},      // 月
    {"156", 10305, look::kLastUnit},  // 日
    {"157", 10306, look::kUnit},
    {"158", 10310, look::kRowHeading},                              // 事業内容
    {"159", 10311, look::kOpenHeading},                             // 参考事項
    {"160", 10312, look::kRowHeading},                              // 左記期間の総売上高
    {"161", 10313, look::kRowHeading},                              // 左記期間の課税売上高
    {"162", 10314, look::kVerticalSection.Left(color::kSideRule)},  // 内容等事業
    {"163", 10315, look::kRowHeading},                              // 生年月日又は設立年月日
    {"164", 10306, look::kUnit},
    {"165", 10303, look::kUnit},      // 年
    {"166", 10304, look::kUnit},      // 月
    {"167", 10305, look::kLastUnit},  // 日
    {"168", 10306, look::kUnit},
    {"169", 10316, look::kRowHeading},  // 事業年度
    {"170", 10317, look::kUnit},        // 自
    {"171", 10304, look::kUnit},        // 月
    {"172", 10318, look::kUnit},        // 日至
    {"173", 10304, look::kUnit},        // 月
    {"174", 10305, look::kLastUnit},    // 日
    {"175", 10306, look::kGap},
    {"176", 10319, look::kRowHeading},  // 資本金
    {"177", 10320, look::kRowHeading},  // 届出区分
    {"178", Text::AccountantTwoLines, look::kRowHeading},
    {"179", Text::Telephone, look::kOpenHeading},
    {"180", Text::Dash, look::kOpenUnit},
    {"181", Text::Dash, look::kOpenUnit},
    {"182", Text::Blank, look::kRowEnd},
    {"183", Text::Blank, look::kOpenRowEnd},
    {"184", Text::Blank, look::kMarginBottom},
    {"185", Text::Blank, look::kMargin},
    {"186", Text::Blank, look::kDeclaration.BlankLine(color::kFace).Rules(color::kFace)},
    {"187", Text::EitherNumber, look::kNumberHeading},
    {"189", Text::Blank, look::kRowEnd.Left(color::kHeadingEdge)},
    {"192", Text::Blank, look::kMargin},
    {"193", Text::Blank, look::kDeclaration.Rules(color::kFace)},
    {"194", Text::EitherNumber, look::kRowHeading},
};

// The captions that name the value cells in a message, beyond kFullTaxpayerValueCaptions101.
constexpr ValueCaption kValueCaptions[] = {
    {"031-036", "136"},         // 適用開始課税期間
    {"037-042", "147"},         // 上記期間の基準期間
    {"043-046", "163"},         // 生年月日又は設立年月日
    {"047", "158"},             // 事業内容
    {"048-050", "159"},         // 参考事項
    {"051", "160"},             // 左記期間の総売上高
    {"052", "161"},             // 左記期間の課税売上高
    {"053-056", "169"},         // 事業年度
    {"057", "176"},             // 資本金
    {"058", "177"},             // 届出区分
    {"059", "178"},             // 税理士署名押印
    {"060-062", "179", "178"},  // 税理士署名押印 電話番号
    {"195", "194"},             // 個人番号又は法人番号
};
