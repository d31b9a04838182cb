// The label cells of form 5, beyond kOfficeFirstCaptions.
#pragma once

#include "forms/common/caption.h"

constexpr Caption kCaptions[] = {
    {"101", Text::SubmissionDate, look::kCornerHeading.Style(style::kCenterDouble)},
    {"118", Text::NameAndRepresentative, look::kRowHeading},
    {"119", 10507, look::kDeclaration},  // 下記のとおり、納税義務…
    {"120", 10508, look::kSection},      // ①
    {"121", 10509, look::kRowHeading},   // 適用開始課税期間
    {"122", 10501, look::kUnit},         // 自平成
    {"123", 10503, look::kUnit},         // 年
    {"124", 10504, look::kUnit},         // 月
    {"125", 10505, look::kLastUnit},     // 日
    {"126", 10506, look::kGap.Right(color::kFace)},
    {"127", 10502, look::kUnit},      // 至平成
    {"128", 10503, look::kUnit},      // 年
    {"129", 10504, look::kUnit},      // 月
    {"130", 10505, look::kLastUnit},  // 日
    {"131", 10506, look::kGap},
    {"132", 10510, look::kSection},     // ②
    {"133", 10511, look::kRowHeading},  // ①の基準期間
    {"134", 10501, look::kUnit},        // 自平成
    {"135", 10503, look::kUnit},        // 年
    {"136", 10504, look::kUnit},        // 月
    {"137", 10505, look::kLastUnit},    // 日
    {"138", 10506, look::kGap.Right(color::kFace)},
    {"139", 10502, look::kUnit},      // 至平成
    {"140", 10503, look::kUnit},      // 年
    {"141", 10504, look::kUnit},      // 月
    {"142", 10505, look::kLastUnit},  // 日
    {"143", 10506, look::kGap},
    {"144", 10512, look::kSection},                             // ③
    {"145", 10513, look::kRowHeading},                          // ②の課税売上高
    {"147", 10514, look::kEdgeHeading},                         // 納税義務者となった日
    {"148", 10515, look::kUnit},                                // 平成
    {"149", 10503, look::kUnit},                                // 年
    {"150", 10504, look::kUnit},                                // 月
    {"151", 10505, look::kUnit},                                // 日
    {"152", 10516, look::kCenteredHeading.Left(color::kNone)},  // 参考事項
    {"153", Text::AccountantSpaced, look::kEdgeHeading},
    {"154", Text::Blank, look::kOpenRowEnd},
    {"155", Text::Telephone, look::kOpenHeading.Left(color::kNone)},
    {"156", Text::Dash, look::kOpenUnit},
    {"157", Text::Dash, look::kOpenUnit},
    {"158", 10517, look::kNumberHeading.Sides(color::kNone)},  // ※この届出書を提出した…
    {"159", 10506, look::kRowEnd},
    {"160", 10506, look::kRowEnd},
    {"170", Text::EitherNumber, look::kRowHeading},
    {"171", Text::EitherNumber, look::kNumberHeading},
    {"173", Text::Blank, look::kMarginBottom},
    {"174", Text::Blank, look::kMargin},
    {"175", Text::Blank, look::kMargin},
    {"176", Text::NameAndRepresentative, look::kRowHeading},
    {"179", Text::Blank, look::kMarginBottom},
    {"180", Text::Blank, look::kMarginBottom},
    {"183", Text::ToTaxOffice, look::kUnit},
    {"184", Text::ToTaxOffice, look::kUnit},
    {"185", Text::Blank, look::kRowEnd.Left(color::kHeadingEdge)},
    {"191", 10518, look::kNumberHeading.Sides(color::kNone)},  // ※１この届出書を提出し…
};

// The captions that name the value cells in a message, beyond kOfficeFirstValueCaptions.
constexpr ValueCaption kValueCaptions[] = {
    {"013", "117", "176"},                  // 氏名又は名称及び代表者氏名 フリガナ
    {"016-021", "121"},                     // 適用開始課税期間
    {"022-027", "133"},                     // ①の基準期間
    {"028", "145"},                         // ②の課税売上高
    {"029-031", "147", "", "149 150 151"},  // 納税義務者となった日 年・月・日
    {"032-041", "152"},                     // 参考事項
    {"042", "153"},                         // 税理士署名押印
    {"043-045", "155", "153"},              // 税理士署名押印 電話番号
    {"172", "170"},                         // 個人番号又は法人番号
    {"177-178", "176"},                     // 氏名又は名称及び代表者氏名
    {"181", "183"},                         // 税務署長殿
    {"182", "184"},                         // 税務署長殿
};
