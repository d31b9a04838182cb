// The label cells of form 25, beyond kOfficeLastCaptions.
#pragma once

#include "forms/common/caption.h"

constexpr Caption kCaptions[] = {
    {"107", Text::Blank, look::kDeclaration.Bottom(color::kFace)},
    {"112", Text::Telephone, look::kRowHeading},
    {"117", Text::NameAndRepresentative, look::kRowHeading},
    {"119", 0, look::kDeclaration},
    {"130", 31830, look::kUnit},        // ①
    {"131", 31831, look::kRowHeading},  // 適用開始課税期間
    {"132", Text::FromHeisei, look::kUnit},
    {"133", Text::Year, look::kUnit},
    {"134", Text::Month, look::kUnit},
    {"135", Text::Day, look::kLastUnit},
    {"136", Text::Blank, look::kLastUnit},
    {"137", Text::UntilHeisei, look::kUnit},
    {"138", Text::Year, look::kUnit},
    {"139", Text::Month, look::kUnit},
    {"140", Text::Day, look::kLastUnit},
    {"141", Text::Blank, look::kRowEnd},
    {"142", 31842, look::kUnit},        // ②
    {"143", 31843, look::kRowHeading},  // ①の基準期間
    {"144", Text::FromHeisei, look::kUnit},
    {"145", Text::Year, look::kUnit},
    {"146", Text::Month, look::kUnit},
    {"147", Text::Day, look::kLastUnit},
    {"148", Text::Blank, look::kLastUnit},
    {"149", Text::UntilHeisei, look::kUnit},
    {"150", Text::Year, look::kUnit},
    {"151", Text::Month, look::kUnit},
    {"152", Text::Day, look::kLastUnit},
    {"153", Text::Blank, look::kRowEnd},
    {"154", 31854, look::kUnit},        // ③
    {"155", 31855, look::kRowHeading},  // ②の課税売上高
    {"156", Text::Blank, look::kRowEnd},
    {"157", 31857, look::kRowHeading},  // 簡易課税制度の適用開始日
    {"158", Text::IndentedHeisei, look::kUnit},
    {"159", Text::Year, look::kUnit},
    {"160", Text::Month, look::kUnit},
    {"161", Text::Day, look::kLastUnit},
    {"162", Text::Blank, look::kRowEnd},
    {"163", 31863, look::kRowHeading},  // 事業を廃止した場合の廃…
    {"164", Text::IndentedHeisei, look::kUnit},
    {"165", Text::Year, look::kUnit},
    {"166", Text::Month, look::kUnit},
    {"167", Text::Day, look::kLastUnit},
    {"168", Text::Blank, look::kRowEnd},
    {"169", 31869, look::kCenteredHeading},  // 参考事項
    {"170", Text::Accountant, look::kRowHeading},
    {"171", Text::Blank, look::kOpenRowEnd},
    {"172", Text::Telephone, look::kOpenHeading},
    {"173", Text::Dash, look::kOpenUnit},
    {"174", Text::Dash, look::kOpenUnit},
    {"175", Text::Blank, look::kBlank},
    {"177", Text::EitherNumber, look::kNumberHeading},
    {"178", Text::Blank, look::kRowEnd.Left(color::kHeadingEdge)},
    {"179", Text::Blank, look::kBlank},
    {"180", Text::Blank, look::kSealedBlank},
    {"182", Text::Blank, look::kBlank},
    {"185", Text::NameAndRepresentative, look::kRowHeading},
    {"289", Text::ToTaxOffice, look::kUnit},
    {"291", Text::ToTaxOffice, look::kUnit},
    {"292", Text::EitherNumber, look::kRowHeading},
    {"295", Text::Blank, look::kBlank},
    {"298", Text::Blank, look::kBlank},
    {"299", Text::NameAndRepresentative, look::kRowHeading},
    {"303", Text::ToTaxOffice, look::kUnit},
    {"304", Text::CorporateNumber, look::kRowHeading},
    {"307", Text::ToTaxOffice, look::kUnit},
    {"308", Text::CorporateNumber, look::kRowHeading},
    {"309", Text::Blank, look::kRowEnd.Left(color::kHeadingEdge)},
    {"310", 31863, look::kRowHeading},  // 事業を廃止した場合の廃…
    {"311", Text::IndentedHeisei, look::kUnit},
    {"313", Text::Year, look::kUnit},
    {"315", Text::Month, look::kUnit},
    {"317", Text::Day, look::kLastUnit},
    {"318", Text::Blank, look::kRowEnd},
    {"319", Text::PersonalNumber, look::kNumberHeading},
    {"321", Text::Blank, look::kRowEnd.Left(color::kHeadingEdge)},
    {"322", 31869, look::kCenteredHeading},  // 参考事項
};

// The captions that name the value cells in a message, beyond kOfficeLastValueCaptions.
constexpr ValueCaption kValueCaptions[] = {
    {"013", "116", "185"},                  // 氏名又は名称及び代表者氏名 フリガナ
    {"013", "116", "299"},                  // 氏名又は名称及び代表者氏名 フリガナ
    {"016-021", "131"},                     // 適用開始課税期間
    {"022-027", "143"},                     // ①の基準期間
    {"028", "155"},                         // ②の課税売上高
    {"029-031", "157", "", "159 160 161"},  // 簡易課税制度の適用開始日 年・月・日
    {"032-034", "163", "", "165 166 167"},  // 事業を廃止した場合の廃止した日 年・月・日
    {"035-044", "169"},                     // 参考事項
    {"045", "170"},                         // 税理士署名押印
    {"046-048", "172", "170"},              // 税理士署名押印 電話番号
    {"186-187", "185"},                     // 氏名又は名称及び代表者氏名
    {"188", "289"},                         // 税務署長殿
    {"290", "291"},                         // 税務署長殿
    {"293", "292"},                         // 個人番号又は法人番号
    {"300-301", "299"},                     // 氏名又は名称及び代表者氏名
    {"302", "303"},                         // 税務署長殿
    {"305", "304"},                         // 法人番号
    {"306", "307"},                         // 税務署長殿
    {"312 314 316", "310", "", "313 315 317"},  // 事業を廃止した場合の廃止した日 年・月・日
    {"323-327", "322"},                         // 参考事項
};
