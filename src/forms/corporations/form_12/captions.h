// The label cells of form 12, beyond kOfficeLastCaptions.
#pragma once

#include "forms/common/caption.h"

// Supplies the wording and look of the label cells that the shared office table does not cover,
// and names the value cells for messages. The value table may also refer to labels of the shared
// table, as it does with 116, the reading above the company name. Labels 159 and 165 carry the
// same wording for two layouts, so the reading in cell 013 has a row for each.
constexpr Caption kCaptions[] = {
    {"107", Text::Blank, look::kDeclaration.Bottom(color::kFace)},
    {"108", 31154, look::kUpperHeading},  // 納税地
    {"112", Text::Telephone, look::kRowHeading},
    {"119", 31119, look::kDeclaration},  // 下記のとおり、会計年度…
    {"130", 31130, look::kRowHeading},   // 定めた会計年度等
    {"131", 31134, look::kUnit},         // 自
    {"132", Text::Month, look::kUnit},
    {"133", Text::Day, look::kLastUnit},
    {"134", Text::Blank, look::kUnit},
    {"135", 31135, look::kUnit},  // 至
    {"136", Text::Month, look::kUnit},
    {"137", Text::Day, look::kLastUnit},
    {"138", Text::Blank, look::kRowEnd},
    {"139", 31139, look::kRowHeading},  // 設立年月日
    {"140", Text::Blank, look::kUnit},
    {"141", Text::Year, look::kUnit},
    {"142", Text::Month, look::kUnit},
    {"143", Text::Day, look::kLastUnit},
    {"144", Text::Blank, look::kRowEnd},
    {"145", 31145, look::kRowHeading},  // 課税資産の譲渡等を開始…
    {"146", Text::Blank, look::kLastUnit},
    {"147", Text::Heisei, look::kUnit},
    {"148", Text::Year, look::kUnit},
    {"149", Text::Month, look::kUnit},
    {"150", Text::Day, look::kLastUnit},
    {"151", Text::Blank, look::kRowEnd},
    {"152", 31152, look::kCenteredHeading},  // 課税資産の譲渡等の内容
    {"153", 31153, look::kCenteredHeading},  // 参考事項
    {"154", Text::Accountant, look::kRowHeading},
    {"155", Text::Blank, look::kOpenRowEnd},
    {"156", Text::Telephone, look::kOpenHeading},
    {"157", Text::Dash, look::kOpenUnit},
    {"158", Text::Dash, look::kOpenUnit},
    {"159", Text::CompanyAndRepresentative, look::kRowHeading},
    {"160", Text::Blank, look::kBlank.Bottom(color::kSideRule)},
    {"161", Text::Blank, look::kBlank},
    {"162", Text::Blank, look::kBlank.Right(color::kSideRule)},
    {"163", Text::Blank, look::kSealedBlank.Bottom(color::kRule).Right(color::kSideRule)},
    {"164", Text::Blank, look::kSealedBlank},
    {"165", Text::CompanyAndRepresentative, look::kRowHeading},
    {"169", Text::ToTaxOffice, look::kUnit},
    {"170", Text::CorporateNumber, look::kRowHeading},
};

// The captions that name the value cells in a message, beyond kOfficeLastValueCaptions.
constexpr ValueCaption kValueCaptions[] = {
    {"013", "116", "159"},                  // 名称及び代表者氏名 フリガナ
    {"013", "116", "165"},                  // 名称及び代表者氏名 フリガナ
    {"014-015", "159"},                     // 名称及び代表者氏名
    {"016-019", "130"},                     // 定めた会計年度等
    {"020-023", "139"},                     // 設立年月日
    {"024-026", "145", "", "148 149 150"},  // 課税資産の譲渡等を開始した日 年・月・日
    {"027-031", "152"},                     // 課税資産の譲渡等の内容
    {"032-036", "153"},                     // 参考事項
    {"037", "154"},                         // 税理士署名押印
    {"038-040", "156", "154"},              // 税理士署名押印 電話番号
    {"166-167", "165"},                     // 名称及び代表者氏名
    {"168", "169"},                         // 税務署長殿
    {"171", "170"},                         // 法人番号
};
