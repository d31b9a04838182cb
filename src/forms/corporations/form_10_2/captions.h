// The label cells of form 10_2, beyond kOfficeFirstCaptions.
#pragma once

#include "forms/common/caption.h"

constexpr Caption kCaptions[] = {
    {"118", Text::HeadOffice, look::kUpperHeading},
    {"119", Text::PostalMark, look::kUnit},
    {"120", Text::Dash, look::kUnit},
    {"121", Text::Blank, look::kRowEnd},
    {"122", Text::Telephone, look::kRowHeading},
    {"123", Text::Dash, look::kUnit},
    {"124", Text::Dash, look::kUnit},
    {"125", Text::Blank, look::kRowEnd},
    {"126", Text::Reading, look::kUpperHeading},
    {"127", Text::CompanyName, look::kRowHeading},
    {"128", Text::Reading, look::kUpperHeading},
    {"129", Text::Representative, look::kRowHeading},
    {"130", Text::Reading, look::kUpperHeading},
    {"131", Text::RepresentativeAddress, look::kUpperHeading},
    {"132", Text::Telephone, look::kRowHeading},
    {"133", Text::Dash, look::kUnit},
    {"134", Text::Dash, look::kUnit},
    {"135", Text::Blank, look::kRowEnd},
    {"136", 0, look::kDeclaration},
    {"137", 10208, look::kEdgeHeading},  // 消費税の新設法人に該当…
    {"138", 10201, look::kUnit},         // 平成
    {"139", 10202, look::kUnit},         // 年
    {"140", 10203, look::kUnit},         // 月
    {"141", 10204, look::kLastUnit},     // 日
    {"142", 10205, look::kRowEnd},
    {"143", 10209, look::kEdgeHeading},  // 上記の日における資本金…
    {"144", 10210, look::kSection},      // 事業内容等
    {"145", 10211, look::kRowHeading},   // 設立年月日
    {"146", 10201, look::kUnit},         // 平成
    {"147", 10202, look::kUnit},         // 年
    {"148", 10203, look::kUnit},         // 月
    {"149", 10204, look::kLastUnit},     // 日
    {"150", 10205, look::kRowEnd},
    {"151", 10212, look::kRowHeading},  // 事業年度
    {"152", 10213, look::kUnit},        // 自
    {"153", 10203, look::kUnit},        // 月
    {"154", 10214, look::kUnit},        // 日至
    {"155", 10203, look::kUnit},        // 月
    {"156", 10204, look::kLastUnit},    // 日
    {"157", 10205, look::kRowEnd},
    {"158", 10215, look::kRowHeading},  // 事業内容
    {"159", 10216, look::kUnit},        // 「消費税課税期間特例選…
    {"160", 10205, look::kUnit},
    {"161", 10202, look::kUnit},                                // 年
    {"162", 10203, look::kUnit},                                // 月
    {"163", 10204, look::kRowEnd},                              // 日
    {"164", 10217, look::kCenteredHeading.Left(color::kNone)},  // 参考事項
    {"165", Text::AccountantSpaced, look::kEdgeHeading},
    {"166", Text::Blank, look::kOpenRowEnd},
    {"167", Text::Telephone, look::kOpenHeading.Left(color::kNone)},
    {"168", Text::Dash, look::kOpenUnit},
    {"169", Text::Dash, look::kOpenUnit},
    {"170", Text::Blank, look::kMarginBottom},
    {"171", Text::Blank, look::kMargin},
    {"172", Text::CorporateNumber, look::kRowHeading},
};
