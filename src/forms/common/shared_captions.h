// The ways in which the forms number the label cells of their taxpayer block.
#pragma once

#include "forms/common/caption.h"

// The date of filing, the tax office and then the tax place.
inline constexpr Caption kOfficeFirstCaptions[] = {
    {"101", Text::SubmissionDate, look::kCornerHeading},
    {"102", Text::Heisei, look::kEra},
    {"103", Text::Year, look::kUnit},
    {"104", Text::Month, look::kUnit},
    {"105", Text::Day, look::kProse},
    {"106", Text::ToTaxOffice, look::kUnit},
    {"107", Text::Reading, look::kUpperHeading.Top(color::kNone)},
    {"108", Text::Blank, look::kMarginTop},
    {"109", Text::TaxPlace, look::kUpperHeading},
    {"110", Text::PostalMark, look::kUnit},
    {"111", Text::Dash, look::kUnit},
    {"112", Text::Blank, look::kRowEnd},
    {"113", Text::Telephone, look::kRowHeading},
    {"114", Text::Dash, look::kUnit},
    {"115", Text::Dash, look::kUnit},
    {"116", Text::Blank, look::kRowEnd},
    {"117", Text::Reading, look::kUpperHeading},
};

// The date of filing, the tax place and the name, and then the tax office.
inline constexpr Caption kOfficeLastCaptions[] = {
    {"101", Text::SubmissionDate, look::kCornerHeading.Style(style::kCenterDouble)},
    {"102", Text::Heisei, look::kEra},
    {"103", Text::Year, look::kUnit},
    {"104", Text::Month, look::kUnit},
    {"105", Text::Day, look::kProse},
    {"106", Text::Reading, look::kUpperHeading.Top(color::kNone)},
    {"108", Text::TaxPlace, look::kUpperHeading},
    {"109", Text::PostalMark, look::kUnit},
    {"110", Text::Dash, look::kUnit},
    {"111", Text::Blank, look::kRowEnd},
    {"113", Text::Dash, look::kUnit},
    {"114", Text::Dash, look::kUnit},
    {"115", Text::Blank, look::kRowEnd},
    {"116", Text::Reading, look::kUpperHeading},
    {"118", Text::ToTaxOffice, look::kUnit},
};

// With the head office, the trade name and the representative.
inline constexpr Caption kFullTaxpayerCaptions[] = {
    {"100", Text::SubmissionDate, look::kCornerHeading},
    {"101", Text::Heisei, look::kEra},
    {"102", Text::Year, look::kUnit},
    {"103", Text::Month, look::kUnit},
    {"104", Text::Day, look::kProse},
    {"105", Text::ToTaxOffice, look::kUnit},
    {"106", Text::Reading, look::kUpperHeading.Top(color::kNone)},
    {"107", Text::TaxPlace, look::kUpperHeading},
    {"108", Text::PostalMark, look::kUnit},
    {"109", Text::Dash, look::kUnit},
    {"110", Text::Blank, look::kRowEnd},
    {"111", Text::Telephone, look::kRowHeading},
    {"112", Text::Dash, look::kUnit},
    {"113", Text::Dash, look::kUnit},
    {"114", Text::Blank, look::kRowEnd},
    {"115", Text::Reading, look::kUpperHeading},
    {"116", Text::AddressOrOffice, look::kUpperHeading},
    {"117", Text::PostalMark, look::kUnit},
    {"118", Text::Dash, look::kUnit},
    {"119", Text::Blank, look::kRowEnd},
    {"120", Text::Telephone, look::kRowHeading},
    {"121", Text::Dash, look::kUnit},
    {"122", Text::Dash, look::kUnit},
    {"123", Text::Blank, look::kRowEnd},
    {"124", Text::Reading, look::kUpperHeading},
    {"125", Text::TradeName, look::kRowHeading},
    {"126", Text::Reading, look::kUpperHeading},
    {"127", Text::PersonOrRepresentative, look::kRowHeading},
    {"128", Text::Reading, look::kUpperHeading},
    {"129", Text::RepresentativeAddress, look::kUpperHeading},
    {"130", Text::Telephone, look::kRowHeading},
    {"131", Text::Dash, look::kUnit},
    {"132", Text::Dash, look::kUnit},
    {"133", Text::Blank, look::kRowEnd},
};

// The same with the cells numbered from 101, and the blank margin among them.
inline constexpr Caption kFullTaxpayerCaptions101[] = {
    {"101", Text::SubmissionDate, look::kCornerHeading},
    {"102", Text::Heisei, look::kEra},
    {"103", Text::Year, look::kUnit},
    {"104", Text::Month, look::kUnit},
    {"105", Text::Day, look::kProse},
    {"106", Text::ToTaxOffice, look::kUnit},
    {"107", Text::Blank, look::kMarginTop},
    {"108", Text::Reading, look::kUpperHeading.Top(color::kNone)},
    {"109", Text::TaxPlace, look::kUpperHeading},
    {"110", Text::PostalMark, look::kUnit},
    {"111", Text::Dash, look::kUnit},
    {"112", Text::Blank, look::kRowEnd},
    {"113", Text::Telephone, look::kRowHeading},
    {"114", Text::Dash, look::kUnit},
    {"115", Text::Dash, look::kUnit},
    {"116", Text::Blank, look::kRowEnd},
    {"117", Text::Reading, look::kUpperHeading},
    {"118", Text::AddressOrOffice, look::kUpperHeading},
    {"119", Text::PostalMark, look::kUnit},
    {"120", Text::Dash, look::kUnit},
    {"121", Text::Blank, look::kRowEnd},
    {"122", Text::Telephone, look::kRowHeading},
    {"123", Text::Dash, look::kUnit},
    {"124", Text::Dash, look::kUnit},
    {"125", Text::Blank, look::kRowEnd},
    {"126", Text::Reading, look::kUpperHeading},
    {"127", Text::TradeName, look::kRowHeading},
    {"128", Text::Reading, look::kUpperHeading},
    {"129", Text::PersonOrRepresentative, look::kRowHeading},
    {"130", Text::Reading, look::kUpperHeading},
    {"131", Text::RepresentativeAddress, look::kUpperHeading},
    {"132", Text::Telephone, look::kRowHeading},
    {"133", Text::Dash, look::kUnit},
    {"134", Text::Dash, look::kUnit},
};

// What names the value cells of the block of kOfficeFirstCaptions in a message; a form may name them
// otherwise.
inline constexpr ValueCaption kOfficeFirstValueCaptions[] = {
    {"001-003", "101", "", "103 104 105"},  // 提出日 年・月・日
    {"004", "106"},                         // 税務署長殿
    {"005", "107", "109"},                  // 納税地 フリガナ
    {"006-009", "109"},                     // 納税地
    {"010-012", "113", "109"},              // 納税地 電話番号
    {"013", "117", "118"},                  // 氏名又は名称及び代表者氏名 フリガナ
    {"014-015", "118"},                     // 氏名又は名称及び代表者氏名
};

// What names the value cells of the block of kOfficeLastCaptions in a message; a form may name them
// otherwise.
inline constexpr ValueCaption kOfficeLastValueCaptions[] = {
    {"001-003", "101", "", "103 104 105"},  // 提出日 年・月・日
    {"004", "118"},                         // 税務署長殿
    {"005", "106", "108"},                  // 納税地 フリガナ
    {"006-009", "108"},                     // 納税地
    {"010-012", "112", "108"},              // 納税地 電話番号
    {"013", "116", "117"},                  // 氏名又は名称及び代表者氏名 フリガナ
    {"014-015", "117"},                     // 氏名又は名称及び代表者氏名
};

// What names the value cells of the block of kFullTaxpayerCaptions in a message; a form may name them
// otherwise.
inline constexpr ValueCaption kFullTaxpayerValueCaptions[] = {
    {"001-003", "100", "", "102 103 104"},  // 提出日 年・月・日
    {"004", "105"},                         // 税務署長殿
    {"005", "106", "107"},                  // 納税地 フリガナ
    {"006-009", "107"},                     // 納税地
    {"010-012", "111", "107"},              // 納税地 電話番号
    {"013", "115", "116"},                  // 住所又は居所本店又は主たる事務所 フリガナ
    {"014-017", "116"},                     // 住所又は居所本店又は主たる事務所
    {"018-020", "120", "116"},              // 住所又は居所本店又は主たる事務所 電話番号
    {"021", "124", "125"},                  // 名称（屋号） フリガナ
    {"022", "125"},                         // 名称（屋号）
    {"023", "126", "127"},                  // 氏名・代表者氏名 フリガナ
    {"024", "127"},                         // 氏名・代表者氏名
    {"025", "128", "129"},                  // 代表者住所 フリガナ
    {"026-027", "129"},                     // 代表者住所
    {"028-030", "130", "129"},              // 代表者住所 電話番号
};

// What names the value cells of the block of kFullTaxpayerCaptions101 in a message; a form may name them
// otherwise.
inline constexpr ValueCaption kFullTaxpayerValueCaptions101[] = {
    {"001-003", "101", "", "103 104 105"},  // 提出日 年・月・日
    {"004", "106"},                         // 税務署長殿
    {"005", "108", "109"},                  // 納税地 フリガナ
    {"006-009", "109"},                     // 納税地
    {"010-012", "113", "109"},              // 納税地 電話番号
    {"013", "117", "118"},                  // 住所又は居所本店又は主たる事務所 フリガナ
    {"014-017", "118"},                     // 住所又は居所本店又は主たる事務所
    {"018-020", "122", "118"},              // 住所又は居所本店又は主たる事務所 電話番号
    {"021", "126", "127"},                  // 名称（屋号） フリガナ
    {"022", "127"},                         // 名称（屋号）
    {"023", "128", "129"},                  // 氏名・代表者氏名 フリガナ
    {"024", "129"},                         // 氏名・代表者氏名
    {"025", "130", "131"},                  // 代表者住所 フリガナ
    {"026-027", "131"},                     // 代表者住所
    {"028-030", "132", "131"},              // 代表者住所 電話番号
};
