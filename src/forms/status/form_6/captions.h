// The label cells of form 6, beyond kOfficeFirstCaptions.
#pragma once

#include "forms/common/caption.h"

constexpr Caption kCaptions[] = {
    {"101", Text::SubmissionDate, look::kCornerHeading.Style(style::kCenterDouble)},
    {"108", Text::Blank, look::kDeclaration.Bottom(color::kFace)},
    {"118", Text::NameAndRepresentative, look::kRowHeading},
    {"119", 10606, look::kDeclaration},  // 下記のとおり、事業を廃…
    {"120", 10607, look::kEdgeHeading},  // 事業廃止年月日
    {"121", 10604, look::kUnit},         // 平成
    {"122", 10601, look::kUnit},         // 年
    {"123", 10602, look::kUnit},         // 月
    {"124", 10603, look::kUnit},         // 日
    {"125", 10605, look::kGap.Left(color::kSideRule)},
    {"126", 10608, look::kEdgeHeading},                         // 納税義務者となった年月日
    {"127", 10604, look::kUnit},                                // 平成
    {"128", 10601, look::kUnit},                                // 年
    {"129", 10602, look::kUnit},                                // 月
    {"130", 10603, look::kUnit},                                // 日
    {"131", 10609, look::kCenteredHeading.Left(color::kNone)},  // 参 考 事 項
    {"132", Text::AccountantSpaced, look::kEdgeHeading},
    {"133", Text::Blank, look::kOpenRowEnd},
    {"134", Text::Telephone, look::kOpenHeading.Left(color::kNone)},
    {"135", Text::Dash, look::kOpenUnit},
    {"136", Text::Dash, look::kOpenUnit},
    {"137", Text::Blank, look::kBlank},
    {"138", Text::Blank, look::kBlank},
    {"139", Text::EitherNumber, look::kNumberHeading},
    {"140", Text::Blank, look::kRowEnd.Left(color::kHeadingEdge)},
    {"141", Text::Blank, look::kBlank},
    {"142", Text::Blank, look::kSealedBlank},
    {"143", Text::Blank, look::kSealedBlank},
    {"144", Text::Blank, look::kSection},
    {"147", Text::NameAndRepresentative, look::kRowHeading},
    {"151", Text::ToTaxOffice, look::kUnit},
    {"153", Text::ToTaxOffice, look::kUnit},
    {"154", Text::EitherNumber, look::kRowHeading},
    {"157", Text::Blank, look::kSection},
};

// The captions that name the value cells in a message, beyond kOfficeFirstValueCaptions.
constexpr ValueCaption kValueCaptions[] = {
    {"013", "117", "147"},                  // 氏名又は名称及び代表者氏名 フリガナ
    {"016-018", "120", "", "122 123 124"},  // 事業廃止年月日 年・月・日
    {"019-021", "126", "", "128 129 130"},  // 納税義務者となった年月日 年・月・日
    {"022-031", "131"},                     // 参考事項
    {"032", "132"},                         // 税理士署名押印
    {"033-035", "134", "132"},              // 税理士署名押印 電話番号
    {"148-149", "147"},                     // 氏名又は名称及び代表者氏名
    {"150", "151"},                         // 税務署長殿
    {"152", "153"},                         // 税務署長殿
    {"155", "154"},                         // 個人番号又は法人番号
};
