// The label cells of form 22, beyond kOfficeLastCaptions.
#pragma once

#include "forms/common/caption.h"

// Gives the label cells of form 22 their text and look, then tells which labels name a value cell
// in a message. A text is either a shared Text value or a number of this form's own, which is the
// cell number plus 31400, as in 119 and 31519. The value table leans on the first one: cells
// 036-038 are named by label 154 within 152, so the accountant's 電話番号 can be told from the
// taxpayer's at 112. Cell 013 has two rows because label 168 belongs to edition 4 and 182 to
// edition 6. The table names recur in the other forms' headers, so one source file can include
// only one of them.
constexpr Caption kCaptions[] = {
    {"107", Text::Blank, look::kDeclaration.Bottom(color::kFace)},
    {"112", Text::Telephone, look::kRowHeading},
    {"117", Text::NameAndRepresentative, look::kRowHeading},
    {"119", 31519, look::kDeclaration},      // 下記のとおり、消費税法…
    {"130", 31530, look::kCenteredHeading},  // 採用しようとする計算方法
    {"131", 31531, look::kCenteredHeading},  // その計算方法が合理的で…
    {"132", 31532, look::kCenteredHeading},  // 本来の課税売上割合
    {"134", 31534, look::kSection},          // 課税資産の譲渡等の対価…
    {"138", 31538, look::kSection},          // 資産の譲渡等の対価の額…
    {"140", 31540, look::kUnit},             // 割合の算出期間
    {"141", Text::FromHeisei, look::kUnit},
    {"142", Text::Year, look::kUnit},
    {"143", Text::Month, look::kUnit},
    {"144", Text::Day, look::kLastUnit},
    {"145", Text::Blank, look::kRowEnd},
    {"146", Text::UntilHeisei, look::kUnit},
    {"147", Text::Year, look::kUnit},
    {"148", Text::Month, look::kUnit},
    {"149", Text::Day, look::kLastUnit},
    {"150", Text::Blank, look::kRowEnd},
    {"151", 31551, look::kCenteredHeading},  // 参考事項
    {"152", Text::Accountant, look::kRowHeading},
    {"153", Text::Blank, look::kOpenRowEnd},
    {"154", Text::Telephone, look::kOpenHeading},
    {"155", Text::Dash, look::kOpenUnit},
    {"156", Text::Dash, look::kOpenUnit},
    {"157", Text::Blank, look::kUnit.Right(color::kNone)},
    {"158", Text::Blank, look::kBlank},
    {"160", Text::EitherNumber, look::kNumberHeading},
    {"161", Text::Blank, look::kRowEnd.Left(color::kHeadingEdge)},
    {"162", Text::Blank, look::kBlank},
    {"163", Text::Blank, look::kSealedBlank},
    {"165", Text::Blank, look::kSection},
    {"168", Text::NameAndRepresentative, look::kRowHeading},
    {"172", Text::ToTaxOffice, look::kUnit},
    {"174", Text::ToTaxOffice, look::kUnit},
    {"175", Text::EitherNumber, look::kRowHeading},
    {"178", Text::Blank, look::kSection},
    {"181", Text::Blank, look::kBlank},
    {"182", Text::NameAndRepresentative, look::kRowHeading},
    {"186", Text::ToTaxOffice, look::kUnit},
    {"187", Text::CorporateNumber, look::kRowHeading},
    {"190", Text::ToTaxOffice, look::kUnit},
    {"191", Text::CorporateNumber, look::kRowHeading},
    {"192", Text::Blank, look::kRowEnd.Left(color::kHeadingEdge)},
};

// The captions that name the value cells in a message, beyond kOfficeLastValueCaptions.
constexpr ValueCaption kValueCaptions[] = {
    {"013", "116", "168"},      // 氏名又は名称及び代表者氏名 フリガナ
    {"013", "116", "182"},      // 氏名又は名称及び代表者氏名 フリガナ
    {"016-022", "130"},         // 採用しようとする計算方法
    {"023", "131"},             // その計算方法が合理的である理由
    {"024", "134"},             // 課税資産の譲渡等の対価の額の合計額
    {"025", "138"},             // 資産の譲渡等の対価の額の合計額
    {"026-031", "140"},         // 割合の算出期間
    {"032-034", "151"},         // 参考事項
    {"035", "152"},             // 税理士署名押印
    {"036-038", "154", "152"},  // 税理士署名押印 電話番号
    {"169-170", "168"},         // 氏名又は名称及び代表者氏名
    {"171", "172"},             // 税務署長殿
    {"173", "174"},             // 税務署長殿
    {"176", "175"},             // 個人番号又は法人番号
    {"183-184", "182"},         // 氏名又は名称及び代表者氏名
    {"185", "186"},             // 税務署長殿
    {"188", "187"},             // 法人番号
    {"189", "190"},             // 税務署長殿
};
