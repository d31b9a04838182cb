// The label cells of form 10_2, beyond kOfficeFirstCaptions.
#pragma once

#include "forms/common/caption.h"

constexpr Caption kCaptions[] = {
    {"118", Text::HeadOffice, look::kUpperHeading},
    {"119", Text::PostalMark, look::kUnit},
    {"120", Text::Dash, look::kUnit},
    {"121", Text::Blank, look::kRowEnd},
    {"122", Text::Telephone, look::kRowHeading},
    {"123", Text::Dash, look::kUnit},
    {"124", Text::Dash, look::kUnit},
    {"125", Text::Blank, look::kRowEnd},
    {"126", Text::Reading, look::kUpperHeading},
    {"127", Text::CompanyName, look::kRowHeading},
    {"128", Text::Reading, look::kUpperHeading},
    {"129", Text::Representative, look::kRowHeading},
    {"130", Text::Reading, look::kUpperHeading},
    {"131", Text::RepresentativeAddress, look::kUpperHeading},
    {"132", Text::Telephone, look::kRowHeading},
    {"133", Text::Dash, look::kUnit},
    {"134", Text::Dash, look::kUnit},
    {"135", Text::Blank, look::kRowEnd},
    {"136", 0, look::kDeclaration},
    {"137", 10208, look::kEdgeHeading},  // 消費税の新設法人に該当…
    {"138", 10201, look::kUnit},         // 平成
    {"139", 10202, look::kUnit},         // 年
    {"140", 10203, look::kUnit},         // 月
    {"141", 10204, look::kLastUnit},     // 日
    {"142", 10205, look::kRowEnd},
    {"143", 10209, look::kEdgeHeading},  // 上記の日における資本金…
    {"144", 10210, look::kSection},      // 事業内容等
    {"145", 10211, look::kRowHeading},   // 設立年月日
    {"146", 10201, look::kUnit},         // 平成
    {"147", 10202, look::kUnit},         // 年
    {"148", 10203, look::kUnit},         // 月
    {"149", 10204, look::kLastUnit},     // 日
    {"150", 10205, look::kRowEnd},
    {"151", 10212, look::kRowHeading},  // 事業年度
    {"152", 10213, look::kUnit},        // 自
    {"153", 10203, look::kUnit},        // 月
    {"154", 10214, look::kUnit},        // 日至
    {"155", 10203, look::kUnit},        // 月
    {"156", 10204, look::kLastUnit},    // 日
    {"157", 10205, look::kRowEnd},
    {"158", 10215, look::kRowHeading},  // 事業内容
    {"159", 10216, look::kUnit},        // 「消費税課税期間特例選…
    {"160", 10205, look::kUnit},
    {"161", 10202, look::kUnit},                                // 年
    {"162", 10203, look::kUnit},                                // 月
    {"163", 10204, look::kRowEnd},                              // 日
    {"164", 10217, look::kCenteredHeading.Left(color::kNone)},  // 参考事項
    {"165", Text::AccountantSpaced, look::kEdgeHeading},
    {"166", Text::Blank, look::kOpenRowEnd},
    {"167", Text::Telephone, look::kOpenHeading.Left(color::kNone)},
    {"168", Text::Dash, look::kOpenUnit},
    {"169", Text::Dash, look::kOpenUnit},
    {"170", Text::Blank, look::kMarginBottom},
    {"171", Text::Blank, look::kMargin},
    {"172", Text::CorporateNumber, look::kRowHeading},
};

// The captions that name the value cells in a message, beyond kOfficeFirstValueCaptions.
constexpr ValueCaption kValueCaptions[] = {
    {"014-017", "118"},         // 本店又は主たる事務所の所在地
    {"018-020", "122", "118"},  // 本店又は主たる事務所の所在地 電話番号
    {"021", "126", "127"},      // 名称 フリガナ
    {"022", "127"},             // 名称
    {"023", "128", "129"},      // 代表者氏名 フリガナ
    {"024", "129"},             // 代表者氏名
    {"025", "130", "131"},      // 代表者住所 フリガナ
    {"026-027", "131"},         // 代表者住所
    {"028-030", "132", "131"},  // 代表者住所 電話番号
    {"031-033", "137", "",
     "139 140 141"},  // 消費税の新設法人に該当することとなった事業年度開始の日 年・月・日
    {"034", "143"},                         // 上記の日における資本金の額又は出資の金額
    {"035-037", "145", "", "147 148 149"},  // 設立年月日 年・月・日
    {"038-041", "151"},                     // 事業年度
    {"042", "158"},                         // 事業内容
    {"043-046", "159"},         // 「消費税課税期間特例選択・変更届出書」の提出の有無
    {"047-049", "164"},         // 参考事項
    {"050", "165"},             // 税理士署名押印
    {"051-053", "167", "165"},  // 税理士署名押印 電話番号
    {"173", "172"},             // 法人番号
};
