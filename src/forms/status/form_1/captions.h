// The label cells of form 1, beyond kFullTaxpayerCaptions.
#pragma once

#include "forms/common/caption.h"

constexpr Caption kCaptions[] = {
    {"134", Text::Blank, look::kMarginTop},
    {"135", 10120, look::kRowHeading},  // 適用開始課税期間
    {"136", 10105, look::kUnit},        // 自平成
    {"137", 10102, look::kUnit},        // 年
    {"138", 10103, look::kUnit},        // 月
    {"139", 10104, look::kLastUnit},    // 日
    {"140", 10106, look::kUnit},        // 至平成
    {"141", 10102, look::kUnit},        // 年
    {"142", 10103, look::kUnit},        // 月
    {"143", 10104, look::kLastUnit},    // 日
    {"144", 10111, look::kGap.Right(color::kFace)},
    {"145", 10111, look::kGap},
    {"146", 10121, look::kRowHeading},  // 上記期間の基準期間
    {"147", 10105, look::kUnit},        // 自平成
    {"148", 10102, look::kUnit},        // 年
    {"149", 10103, look::kUnit},        // 月
    {"150", 10104, look::kLastUnit},    // 日
    {"151", 10106, look::kUnit},        // 至平成
    {"152", 10102, look::kUnit},        // 年
    {"153", 10103, look::kUnit},        // 月
    {"154", 10104, look::kLastUnit},    // 日
    {"155", 10111, look::kUnit},
    {"156", 10111, look::kUnit},
    {"157", 10122, look::kVerticalSection.Left(color::kSideRule)},  // 内容等事業
    {"158", 10123, look::kRowHeading},                              // 生年月日又は設立年月日
    {"159", 10102, look::kUnit},                                    // 年
    {"160", 10103, look::kUnit},                                    // 月
    {"161", 10104, look::kLastUnit},                                // 日
    {"162", 10111, look::kUnit},
    {"163", 10111, look::kUnit},
    {"164", 10124, look::kRowHeading},   // 事業内容
    {"165", 10125, look::kOpenHeading},  // 参考事項
    {"166", 10126, look::kRowHeading},   // 左記期間の総売上高
    {"167", 10127, look::kRowHeading},   // 左記期間の課税売上高
    {"168", 10128, look::kRowHeading},   // 事業年度
    {"169", 10129, look::kUnit},         // 自
    {"170", 10103, look::kUnit},         // 月
    {"171", 10130, look::kUnit},         // 日至
    {"172", 10103, look::kUnit},         // 月
    {"173", 10104, look::kLastUnit},     // 日
    {"174", 10111, look::kGap},
    {"175", 10131, look::kRowHeading},  // 資本金
    {"176", 10132, look::kRowHeading},  // 届出区分
    {"177", Text::AccountantTwoLines, look::kRowHeading},
    {"178", Text::Telephone, look::kOpenHeading},
    {"179", Text::Dash, look::kOpenUnit},
    {"180", Text::Dash, look::kOpenUnit},
    {"181", Text::Blank, look::kOpenRowEnd},
    {"182", Text::Blank, look::kMarginBottom},
    {"183", Text::Blank, look::kMargin},
    {"184", Text::Blank, look::kDeclaration.BlankLine(color::kFace).Rules(color::kFace)},
    {"185", Text::EitherNumber, look::kNumberHeading},
    {"187", Text::Blank, look::kRowEnd.Left(color::kHeadingEdge)},
    {"190", Text::Blank, look::kMargin},
    {"191", Text::Blank, look::kDeclaration.Rules(color::kFace)},
    {"192", Text::EitherNumber, look::kRowHeading},
    {"200", 10119, look::kDeclaration},  // 下記のとおり、納税義務…
};

// The captions that name the value cells in a message, beyond kFullTaxpayerValueCaptions.
constexpr ValueCaption kValueCaptions[] = {
    {"031-036", "135"},         // 適用開始課税期間
    {"037-042", "146"},         // 上記期間の基準期間
    {"043-046", "158"},         // 生年月日又は設立年月日
    {"047", "164"},             // 事業内容
    {"048-050", "165"},         // 参考事項
    {"051", "166"},             // 左記期間の総売上高
    {"052", "167"},             // 左記期間の課税売上高
    {"053-056", "168"},         // 事業年度
    {"057", "175"},             // 資本金
    {"058", "176"},             // 届出区分
    {"059", "177"},             // 税理士署名押印
    {"060-062", "178", "177"},  // 税理士署名押印 電話番号
    {"193", "192"},             // 個人番号又は法人番号
};
