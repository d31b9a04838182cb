// The label cells of form 23, beyond kOfficeLastCaptions.
#pragma once

#include "forms/common/caption.h"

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
