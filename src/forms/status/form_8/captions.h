// The label cells of form 8, beyond kOfficeFirstCaptions.
#pragma once

#include "forms/common/caption.h"

constexpr Caption kCaptions[] = {
    {"101", Text::SubmissionDate, look::kCornerHeading.Style(style::kCenterDouble)},
    {"118", Text::CompanyAndRepresentative, look::kRowHeading},
    {"119", 10802, look::kDeclaration},  // 下記のとおり、合併によ…
    {"120", 10803, look::kEdgeHeading},  // 合併年月日
    {"121", 10804, look::kUnit},         // 平成
    {"122", 10805, look::kUnit},         // 年
    {"123", 10806, look::kUnit},         // 月
    {"124", 10807, look::kLastUnit},     // 日
    {"125", 10801, look::kGap},
    {"126", 10808, look::kSection},      // 被合併法人
    {"127", 10809, look::kRowHeading},   // 納税地
    {"128", 10810, look::kRowHeading},   // 名称
    {"129", 10811, look::kRowHeading},   // 代表者氏名
    {"130", 10812, look::kEdgeHeading},  // 合併の形態
    {"131", 10801, look::kRowEnd},
    {"132", 10813, look::kCenteredHeading.Left(color::kNone)},  // 参考事項
    {"133", Text::AccountantSpaced, look::kEdgeHeading},
    {"134", Text::Blank, look::kOpenRowEnd},
    {"135", Text::Telephone, look::kOpenHeading.Left(color::kNone)},
    {"136", Text::Dash, look::kOpenUnit},
    {"137", Text::Dash, look::kOpenUnit},
    {"138", Text::Blank, look::kBlank.Bottom(color::kSideRule)},
    {"139", Text::Blank, look::kBlank},
    {"140", Text::Blank, look::kBlank.Right(color::kSideRule)},
    {"141", Text::Blank, look::kSealedBlank.Bottom(color::kRule).Right(color::kSideRule)},
    {"142", Text::Blank, look::kSealedBlank},
    {"143", Text::CompanyAndRepresentative, look::kRowHeading},
    {"147", Text::ToTaxOffice, look::kUnit},
    {"148", Text::CorporateNumber, look::kRowHeading},
};

// The captions that name the value cells in a message, beyond kOfficeFirstValueCaptions.
constexpr ValueCaption kValueCaptions[] = {
    {"013", "117", "143"},                  // 名称及び代表者氏名 フリガナ
    {"016-018", "120", "", "122 123 124"},  // 合併年月日 年・月・日
    {"019", "127", "126"},                  // 被合併法人 納税地
    {"020", "128", "126"},                  // 被合併法人 名称
    {"021", "129", "126"},                  // 被合併法人 代表者氏名
    {"022", "130"},                         // 合併の形態
    {"023-032", "132"},                     // 参考事項
    {"033", "133"},                         // 税理士署名押印
    {"034-036", "135", "133"},              // 税理士署名押印 電話番号
    {"144-145", "143"},                     // 名称及び代表者氏名
    {"146", "147"},                         // 税務署長殿
    {"149", "148"},                         // 法人番号
};
