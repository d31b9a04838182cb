// The label cells of form 11, beyond kOfficeLastCaptions.
#pragma once

#include "forms/common/caption.h"

// Gives each label cell of the form its wording and look, and gives the value cells the names by
// which messages refer to them. The first table is keyed by label cell; the second points from
// value cells back to label cells, so a label that is renumbered in one has to follow in the
// other. Wording is either a shared Text constant or a text number of this form. Both tables add
// to the shared office tables, and kInfo passes the shared and the own tables side by side.
constexpr Caption kCaptions[] = {
    {"100", Text::SubmissionDate, look::kCornerHeading.Style(style::kCenterDouble)},
    {"101", Text::Heisei, look::kEra},
    {"102", Text::Year, look::kUnit},
    {"103", Text::Month, look::kUnit},
    {"104", Text::Day, look::kProse},
    {"105", Text::Blank, look::kDeclaration.Bottom(color::kFace)},
    {"106", Text::ToTaxOffice, look::kUnit},
    {"107", Text::Reading, look::kUpperHeading.Top(color::kNone)},
    {"108", 31017, look::kUpperHeading},  // 住所又は居所、本店又は…
    {"113", Text::Telephone, look::kRowHeading},
    {"115", Text::Dash, look::kUnit},
    {"116", Text::Blank, look::kRowEnd},
    {"117", Text::Reading, look::kUpperHeading},
    {"118", Text::NameAndRepresentative, look::kRowHeading},
    {"119", Text::Blank, look::kRowEnd},
    {"120", 31020, look::kDeclaration},      // 下記のとおり、消費税の…
    {"130", 31030, look::kVerticalSection},  // 異動の内容
    {"131", 31031, look::kUpperHeading},     // 異動年月日
    {"132", Text::IndentedHeisei, look::kUnit},
    {"133", Text::Year, look::kUnit},
    {"134", Text::Month, look::kUnit},
    {"135", Text::Day, look::kLastUnit},
    {"136", 31036, look::kUpperHeading},  // 異動前の納税地
    {"137", Text::PostalMark, look::kUnit},
    {"138", Text::Dash, look::kUnit},
    {"139", Text::Blank, look::kRowEnd},
    {"140", Text::Telephone, look::kUnit},
    {"141", Text::Dash, look::kUnit},
    {"142", Text::Dash, look::kUnit},
    {"143", Text::Blank, look::kRowEnd},
    {"144", 31044, look::kUpperHeading},  // 異動後の納税地
    {"145", Text::PostalMark, look::kUnit},
    {"146", Text::Dash, look::kUnit},
    {"147", Text::Blank, look::kRowEnd},
    {"148", Text::Telephone, look::kUnit},
    {"149", Text::Dash, look::kUnit},
    {"150", Text::Dash, look::kUnit},
    {"151", Text::Blank, look::kRowEnd},
    {"152", 31053, look::kProse},                             // 納税地以外の異動事項
    {"153", 31054, look::kUpperHeading},                      // 異動事項
    {"154", 31055, look::kUpperHeading},                      // 異動前
    {"155", 31056, look::kRowHeading.Top(color::kSideRule)},  // 異動後
    {"156", 31057, look::kEdgeHeading},                       // 参考事項
    {"157", Text::Accountant, look::kEdgeHeading},
    {"158", Text::Blank, look::kOpenRowEnd},
    {"159", Text::Telephone, look::kOpenHeading.Left(color::kNone)},
    {"160", Text::Dash, look::kOpenUnit},
    {"161", Text::Dash, look::kOpenUnit},
    {"162", Text::Blank, look::kBlank},
    {"163", Text::Blank, look::kBlank},
    {"164", Text::EitherNumber, look::kNumberHeading},
    {"165", Text::Blank, look::kRowEnd.Left(color::kHeadingEdge)},
    {"166", Text::Blank, look::kBlank},
    {"167", Text::Blank, look::kSealedBlank},
    {"168", Text::Blank, look::kSealedBlank},
    {"169", Text::Blank, look::kSection},
    {"172", Text::NameAndRepresentative, look::kRowHeading},
    {"176", Text::ToTaxOffice, look::kUnit},
    {"178", Text::ToTaxOffice, look::kUnit},
    {"179", Text::EitherNumber, look::kRowHeading},
    {"182", Text::Blank, look::kSection},
};

// The captions that name the value cells in a message, beyond kOfficeLastValueCaptions.
constexpr ValueCaption kValueCaptions[] = {
    {"001-003", "100", "", "102 103 104"},  // 提出日 年・月・日
    {"004", "106"},                         // 税務署長殿
    {"005", "107", "108"},  // 住所又は居所、本店又は主たる事務所の所在地 フリガナ
    {"010-012", "113", "108"},  // 住所又は居所、本店又は主たる事務所の所在地 電話番号
    {"013", "117", "118"},      // 氏名又は名称及び代表者氏名 フリガナ
    {"013", "117", "172"},      // 氏名又は名称及び代表者氏名 フリガナ
    {"014-015", "118"},         // 氏名又は名称及び代表者氏名
    {"016-018", "131", "", "133 134 135"},  // 異動年月日 年・月・日
    {"019-021", "136"},                     // 異動前の納税地
    {"022-024", "140", "136"},              // 異動前の納税地 電話番号
    {"025-027", "144"},                     // 異動後の納税地
    {"028-030", "148", "144"},              // 異動後の納税地 電話番号
    {"031", "153"},                         // 異動事項
    {"032", "154"},                         // 異動前
    {"033", "155"},                         // 異動後
    {"034", "156"},                         // 参考事項
    {"035", "157"},                         // 税理士署名押印
    {"036-038", "159", "157"},              // 税理士署名押印 電話番号
    {"173-174", "172"},                     // 氏名又は名称及び代表者氏名
    {"175", "176"},                         // 税務署長殿
    {"177", "178"},                         // 税務署長殿
    {"180", "179"},                         // 個人番号又は法人番号
};
