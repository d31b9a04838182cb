// The label cells of form 23, beyond kOfficeLastCaptions.
#pragma once

#include "forms/common/caption.h"

// Holds the texts and looks of form 23's label cells, followed by the labels that identify its
// value cells in messages. The form's own texts are numbered as the cell plus 31500, so 137 uses
// 31637. Dates need one label more than other cells: 023-025 are named by 131 together with 133,
// 134 and 135 in turn, so 024 comes out as the 月 of 承認年月日. The list of part labels must therefore
// stay as long as its run of cells and in the same order. A label that is renumbered in the first
// table has to be renumbered in the second as well.
constexpr Caption kCaptions[] = {
    {"107", Text::Blank, look::kDeclaration.Bottom(color::kFace)},
    {"112", Text::Telephone, look::kRowHeading},
    {"117", Text::NameAndRepresentative, look::kRowHeading},
    {"119", 31619, look::kDeclaration},      // 下記のとおり、課税売上…
    {"130", 31630, look::kCenteredHeading},  // 承認を受けている計算方法
    {"131", 31631, look::kRowHeading},       // 承認年月日
    {"132", Text::IndentedHeisei, look::kUnit},
    {"133", Text::Year, look::kUnit},
    {"134", Text::Month, look::kUnit},
    {"135", Text::Day, look::kLastUnit},
    {"136", Text::Blank, look::kRowEnd},
    {"137", 31637, look::kRowHeading},  // この届出の適用開始日
    {"138", Text::IndentedHeisei, look::kUnit},
    {"139", Text::Year, look::kUnit},
    {"140", Text::Month, look::kUnit},
    {"141", Text::Day, look::kLastUnit},
    {"142", Text::Blank, look::kRowEnd},
    {"143", 31643, look::kCenteredHeading},  // 参考事項
    {"144", Text::Accountant, look::kRowHeading},
    {"145", Text::Blank, look::kOpenRowEnd},
    {"146", Text::Telephone, look::kOpenHeading},
    {"147", Text::Dash, look::kOpenUnit},
    {"148", Text::Dash, look::kOpenUnit},
    {"149", Text::Blank, look::kBlank},
    {"151", Text::EitherNumber, look::kNumberHeading},
    {"152", Text::Blank, look::kRowEnd.Left(color::kHeadingEdge)},
    {"153", Text::Blank, look::kBlank},
    {"154", Text::Blank, look::kSealedBlank},
    {"156", Text::Blank, look::kSection},
    {"159", Text::NameAndRepresentative, look::kRowHeading},
    {"163", Text::ToTaxOffice, look::kUnit},
    {"165", Text::ToTaxOffice, look::kUnit},
    {"166", Text::EitherNumber, look::kRowHeading},
    {"169", Text::Blank, look::kSection},
    {"172", Text::Blank, look::kBlank},
    {"173", Text::NameAndRepresentative, look::kRowHeading},
    {"177", Text::ToTaxOffice, look::kUnit},
    {"178", Text::CorporateNumber, look::kRowHeading},
    {"181", Text::ToTaxOffice, look::kUnit},
    {"182", Text::CorporateNumber, look::kRowHeading},
    {"183", Text::Blank, look::kRowEnd.Left(color::kHeadingEdge)},
};

// The captions that name the value cells in a message, beyond kOfficeLastValueCaptions.
constexpr ValueCaption kValueCaptions[] = {
    {"013", "116", "159"},                  // 氏名又は名称及び代表者氏名 フリガナ
    {"013", "116", "173"},                  // 氏名又は名称及び代表者氏名 フリガナ
    {"016-022", "130"},                     // 承認を受けている計算方法
    {"023-025", "131", "", "133 134 135"},  // 承認年月日 年・月・日
    {"026-028", "137", "", "139 140 141"},  // この届出の適用開始日 年・月・日
    {"029-038", "143"},                     // 参考事項
    {"039", "144"},                         // 税理士署名押印
    {"040-042", "146", "144"},              // 税理士署名押印 電話番号
    {"160-161", "159"},                     // 氏名又は名称及び代表者氏名
    {"162", "163"},                         // 税務署長殿
    {"164", "165"},                         // 税務署長殿
    {"167", "166"},                         // 個人番号又は法人番号
    {"174-175", "173"},                     // 氏名又は名称及び代表者氏名
    {"176", "177"},                         // 税務署長殿
    {"179", "178"},                         // 法人番号
    {"180", "181"},                         // 税務署長殿
};
