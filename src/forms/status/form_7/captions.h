// The label cells of form 7, beyond kOfficeFirstCaptions.
#pragma once

#include "forms/common/caption.h"

constexpr Caption kCaptions[] = {
    {"101", Text::SubmissionDate, look::kCornerHeading.Style(style::kCenterDouble)},
    {"108", Text::Blank, look::kDeclaration.Bottom(color::kFace)},
    {"109", Text::Address, look::kUpperHeading},
    {"118", Text::PersonName, look::kRowHeading},
    {"119", 10703, look::kDeclaration},  // 下記のとおり、事業者が…
    {"120", 10704, look::kEdgeHeading},  // 死亡年月日
    {"121", 10705, look::kUnit},         // 平成
    {"122", 10706, look::kUnit},         // 年
    {"123", 10707, look::kUnit},         // 月
    {"124", 10708, look::kLastUnit},     // 日
    {"125", 10701, look::kGap},
    {"126", 10709, look::kProse.Left(color::kNone)},  // 死亡した事業者
    {"127", 10710, look::kRowHeading},                // 納税地
    {"128", 10711, look::kRowHeading},                // 氏名
    {"129", 10712, look::kEdgeHeading},               // 届出人と死亡した事業者…
    {"130", 10713, look::kProse},                     // 事業継承の有無
    {"131", 10701, look::kRowEnd},
    {"132", 10714, look::kUnit},   // 事業継承者
    {"133", 10715, look::kProse},  // 住所又は居所
    {"134", 10716, look::kProse},  // 電話番号
    {"135", 10702, look::kUnit},   // －
    {"136", 10702, look::kUnit},   // －
    {"137", 10701, look::kRowEnd},
    {"138", 10717, look::kProse},                               // 氏名
    {"139", 10718, look::kCenteredHeading.Left(color::kNone)},  // 参考事項
    {"140", Text::AccountantSpaced, look::kEdgeHeading},
    {"141", Text::Blank, look::kOpenRowEnd},
    {"142", Text::Telephone, look::kOpenHeading.Left(color::kNone)},
    {"143", Text::Dash, look::kOpenUnit},
    {"144", Text::Dash, look::kOpenUnit},
    {"145", Text::Blank, look::kBlank},
    {"146", Text::Blank, look::kBlank},
    {"147", Text::Blank, look::kBlank.Top(color::kFace)},
    {"148", Text::Reading, look::kUpperHeading},
    {"150", Text::PersonName, look::kRowHeading},
    {"153", Text::ToTaxOffice, look::kUnit},
    {"154", Text::PersonalNumber, look::kNumberHeading},
    {"156", Text::Blank, look::kRowEnd.Left(color::kHeadingEdge)},
};

// The captions that name the value cells in a message, beyond kOfficeFirstValueCaptions.
constexpr ValueCaption kValueCaptions[] = {
    {"013", "117", "150"},                  // 氏名 フリガナ
    {"014", "118"},                         // 氏名
    {"015-017", "120", "", "122 123 124"},  // 死亡年月日 年・月・日
    {"018", "127", "126"},                  // 死亡した事業者 納税地
    {"019", "128", "126"},                  // 死亡した事業者 氏名
    {"020", "129"},                         // 届出人と死亡した事業者との関係
    {"021", "130"},                         // 事業継承の有無
    {"022", "133", "132"},                  // 事業継承者 住所又は居所
    {"023-025", "134", "132"},              // 事業継承者 電話番号
    {"026", "138", "132"},                  // 事業継承者 氏名
    {"027-032", "139"},                     // 参考事項
    {"033", "140"},                         // 税理士署名押印
    {"034-036", "142", "140"},              // 税理士署名押印 電話番号
    {"149", "148", "150"},                  // 氏名 フリガナ
    {"151", "150"},                         // 氏名
    {"152", "153"},                         // 税務署長殿
};
