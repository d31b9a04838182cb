// The label cells of form 26_3, beyond kFullTaxpayerCaptions.
#pragma once

#include "forms/common/caption.h"

// Holds the label cells of form 26_3 and the table that names its value cells in messages.
// form_26_3.cpp joins both to the shared tables for the full taxpayer block. The date of closing
// has two sets of labels, 190 to 198 and 232 to 239, because it stands elsewhere for an individual
// in edition 6. Its value cells are 052-054 in the first place and 234, 236 and 238 in the second.
// A change to the wording or the look of that row has to consider both.
constexpr Caption kCaptions[] = {
    {"134", Text::Blank, look::kDeclaration.Bottom(color::kFace)},
    {"135", 32011, look::kUnit},                       // ①
    {"136", 32012, look::kRowHeading},                 // この届出の適用開始中間…
    {"137", 32005, look::kUnit.Style(style::kRight)},  // 自平成
    {"138", 32002, look::kUnit},                       // 年
    {"139", 32003, look::kUnit},                       // 月
    {"140", 32004, look::kLastUnit},                   // 日
    {"141", 32006, look::kUnit.Style(style::kRight)},  // 至平成
    {"142", 32002, look::kUnit},                       // 年
    {"143", 32003, look::kUnit},                       // 月
    {"144", 32004, look::kUnit.Right(color::kNone)},   // 日
    {"145", 32007, look::kGap.Right(color::kFace)},
    {"147", 32013, look::kUnit},                       // ②
    {"148", 32014, look::kRowHeading},                 // ①の中間申告対象期間を…
    {"149", 32005, look::kUnit.Style(style::kRight)},  // 自平成
    {"150", 32002, look::kUnit},                       // 年
    {"151", 32003, look::kUnit},                       // 月
    {"152", 32004, look::kLastUnit},                   // 日
    {"153", 32006, look::kUnit.Style(style::kRight)},  // 至平成
    {"154", 32002, look::kUnit},                       // 年
    {"155", 32003, look::kUnit},                       // 月
    {"156", 32004, look::kUnit.Right(color::kNone)},   // 日
    {"157", 32007, look::kGap.Right(color::kFace)},
    {"159", 32015, look::kUnit},                       // ③
    {"160", 32016, look::kRowHeading},                 // 任意の中間申告書を提出…
    {"161", 32001, look::kUnit.Style(style::kRight)},  // 平成
    {"163", 32002, look::kUnit},                       // 年
    {"165", 32003, look::kUnit},                       // 月
    {"167", 32004, look::kLastUnit},                   // 日
    {"168", 32007, look::kGap},
    {"169", 32017, look::kUnit},        // ④
    {"170", 32018, look::kRowHeading},  // ③の届出書により適用を…
    {"171", 32007, look::kDeclaration.Rules(color::kNone)},
    {"172", 32005, look::kGridLeadIn.Style(style::kRight)},  // 自平成
    {"174", 32002, look::kUnit.Rules(color::kFace)},         // 年
    {"176", 32003, look::kUnit.Rules(color::kFace)},         // 月
    {"178", 32004, look::kLastUnit.Rules(color::kFace)},     // 日
    {"179", 32007, look::kGap.Rules(color::kFace).Right(color::kFace)},
    {"180", 32006, look::kGridLeadIn.Style(style::kRight)},  // 至平成
    {"182", 32002, look::kUnit.Rules(color::kFace)},         // 年
    {"184", 32003, look::kUnit.Rules(color::kFace)},         // 月
    {"186", 32004, look::kLastUnit.Rules(color::kFace)},     // 日
    {"187", 32007, look::kGap},
    {"190", 32020, look::kRowHeading},                 // 事業を廃止した日
    {"191", 32001, look::kUnit.Style(style::kRight)},  // 平成
    {"193", 32002, look::kUnit},                       // 年
    {"195", 32003, look::kUnit},                       // 月
    {"197", 32004, look::kLastUnit},                   // 日
    {"198", 32007, look::kGap},
    {"199", 32022, look::kOpenHeading},  // 参考事項
    {"204", 32003, look::kUnit},         // 月
    {"206", 32003, look::kUnit},         // 月
    {"207", 32004, look::kLastUnit},     // 日
    {"208", 32007, look::kGap},
    {"209", 32023, look::kRowHeading},  // 届出区分
    {"210", Text::AccountantTwoLines, look::kRowHeading},
    {"211", Text::Telephone, look::kOpenHeading},
    {"212", Text::Dash, look::kOpenUnit},
    {"213", Text::Dash, look::kOpenUnit},
    {"214", Text::Blank, look::kOpenRowEnd},
    {"215", 32010, look::kDeclaration},  // 下記のとおり、消費税法…
    {"216", Text::Blank, look::kDeclaration.Bottom(color::kFace)},
    {"217", Text::EitherNumber, look::kRowHeading},
    {"219", Text::Blank, look::kDeclaration.Bottom(color::kFace)},
    {"220", Text::Blank, look::kDeclaration.Bottom(color::kFace)},
    {"221", Text::EitherNumber, look::kNumberHeading},
    {"223", Text::Blank, look::kRowEnd.Left(color::kHeadingEdge)},
    {"224", Text::Blank, look::kDeclaration.Bottom(color::kFace)},
    {"225", Text::Blank, look::kDeclaration},
    {"226", Text::Blank, look::kDeclaration.Bottom(color::kFace)},
    {"227", Text::CorporateNumber, look::kRowHeading},
    {"229", Text::Blank, look::kDeclaration.Bottom(color::kFace)},
    {"230", Text::CorporateNumber, look::kRowHeading},
    {"231", Text::Blank, look::kRowEnd.Left(color::kHeadingEdge)},
    {"232", 32020, look::kRowHeading},                 // 事業を廃止した日
    {"233", 32001, look::kUnit.Style(style::kRight)},  // 平成
    {"235", 32002, look::kUnit},                       // 年
    {"237", 32003, look::kUnit},                       // 月
    {"239", 32004, look::kRowEnd},                     // 日
    {"241", Text::PersonalNumber, look::kNumberHeading},
    {"243", Text::Blank, look::kRowEnd.Left(color::kHeadingEdge)},
};

// The captions that name the value cells in a message, beyond kFullTaxpayerValueCaptions.
constexpr ValueCaption kValueCaptions[] = {
    {"031-036", "136"},                     // この届出の適用開始中間申告対象期間
    {"037-042", "148"},                     // ①の中間申告対象期間を含む課税期間
    {"043-045", "160", "", "163 165 167"},  // 任意の中間申告書を提出する旨の届出書の提出日 年・月・日
    {"046-051", "170"},  // ③の届出書により適用を受けることとした最初の中間申告対象期間
    {"052-054", "190", "", "193 195 197"},      // 事業を廃止した日 年・月・日
    {"056-058", "199"},                         // 参考事項
    {"073", "210"},                             // 税理士署名押印
    {"074-076", "211", "210"},                  // 税理士署名押印 電話番号
    {"218", "217"},                             // 個人番号又は法人番号
    {"228", "227"},                             // 法人番号
    {"234 236 238", "232", "", "235 237 239"},  // 事業を廃止した日 年・月・日
};
