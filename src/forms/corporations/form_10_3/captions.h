// The label cells of form 10_3, beyond kOfficeFirstCaptions.
#pragma once

#include "forms/common/caption.h"

constexpr Caption kCaptions[] = {
    {"118", Text::CompanyAndRepresentative, look::kUpperHeading},
    {"122", Text::Telephone, look::kRowHeading},
    {"123", Text::Dash, look::kUnit},
    {"124", Text::Dash, look::kUnit},
    {"125", Text::Blank, look::kRowEnd},
    {"126", 34206, look::kDeclaration},  // 下記のとおり、消費税法…
    {"127", 34207, look::kRowHeading},   // 消費税の特定新規設立法…
    {"128", 34201, look::kUnit},         // 平成
    {"129", 34202, look::kUnit},         // 年
    {"130", 34203, look::kUnit},         // 月
    {"131", 34204, look::kLastUnit},     // 日
    {"132", 34205, look::kRowEnd},
    {"133", 34208, look::kSection},     // 事業内容等
    {"134", 34209, look::kRowHeading},  // 設立年月日
    {"135", 34201, look::kUnit},        // 平成
    {"136", 34202, look::kUnit},        // 年
    {"137", 34203, look::kUnit},        // 月
    {"138", 34204, look::kLastUnit},    // 日
    {"139", 34205, look::kRowEnd},
    {"140", 34210, look::kRowHeading},  // 事業年度
    {"141", 34211, look::kUnit},        // 自
    {"142", 34203, look::kUnit},        // 月
    {"143", 34212, look::kUnit},        // 日至
    {"144", 34203, look::kUnit},        // 月
    {"145", 34204, look::kLastUnit},    // 日
    {"146", 34205, look::kRowEnd},
    {"147", 34213, look::kRowHeading},                         // 事業内容
    {"148", 34214, look::kUnit},                               // 特定新規設立法人の判定
    {"149", 34215, look::kUnit},                               // イ
    {"150", 34216, look::kVerticalSection.Top(color::kNone)},  // 特定要件の判定
    {"151", 34217, look::kUnit},                               // ①
    {"152", 34218, look::kUnit},                               // 特定要件の判定の基礎と…
    {"153", 34219, look::kRowHeading},                         // 納税地等
    {"154", 34220, look::kRowHeading},                         // 氏名又は名称
    {"155", 34221, look::kVerticalSection.Top(color::kNone)},  // 保有割合
    {"156", 34222, look::kUnit},                               // ②
    {"157", Text::Blank, look::kAboveInput},
    {"158", 34223, look::kCenteredHeading},  // ①の者が直接又は間接に…
    {"159", Text::Blank, look::kBelowInput},
    {"160", 34224, look::kUnit},  // ③
    {"161", Text::Blank, look::kAboveInput},
    {"162", 34225, look::kCenteredHeading},  // 新規設立法人の発行済株…
    {"163", Text::Blank, look::kBelowInput},
    {"164", 34226, look::kUnit},  // ④
    {"165", Text::Blank, look::kAboveInput},
    {"166", 34227, look::kUnit},  // ③のうち、①の者が直接…
    {"167", Text::Blank, look::kBelowInput},
    {"168", 34228, look::kUnit},                                // ロ
    {"169", 34229, look::kUnit},                                // 基準期間に相当する期間…
    {"170", 34230, look::kRowHeading},                          // 納税地等
    {"171", 34231, look::kRowHeading},                          // 氏名又は名称
    {"172", 34232, look::kRowHeading},                          // 基準期間に相当する期間
    {"173", 34233, look::kUnit},                                // 自
    {"174", 34234, look::kUnit},                                // 年
    {"175", 34235, look::kUnit},                                // 月
    {"176", 34236, look::kUnit},                                // 日 ～ 至
    {"177", 34237, look::kUnit},                                // 年
    {"178", 34238, look::kUnit},                                // 月
    {"179", 34239, look::kUnit},                                // 日
    {"181", 34240, look::kRowHeading},                          // 基準期間に相当する期間…
    {"182", 34241, look::kUnit},                                // 上記イ④の割合が50％…
    {"183", 34242, look::kCenteredHeading.Left(color::kNone)},  // 参考事項
    {"184", Text::AccountantSpaced, look::kRowHeading},
    {"185", Text::Blank, look::kOpenRowEnd},
    {"186", Text::Telephone, look::kOpenHeading},
    {"187", Text::Dash, look::kOpenUnit},
    {"188", Text::Dash, look::kOpenUnit},
    {"189", Text::Blank, look::kBlank.Rules(color::kFace)},
    {"190", Text::Blank, look::kBlank.Top(color::kFace).Bottom(color::kRule)},
    {"191", Text::Blank, look::kBlank},
    {"192", Text::Blank, look::kBlank},
    {"193", Text::CompanyAndRepresentative, look::kUpperHeading},
    {"195", Text::Blank, look::kSealedBlank.Right(color::kSideRule)},
    {"196", Text::Blank, look::kSealedBlank},
    {"198", Text::Blank, look::kBlank.Bottom(color::kSideRule)},
    {"199", Text::Telephone, look::kRowHeading},
    {"201", Text::Dash, look::kUnit},
    {"203", Text::Dash, look::kUnit},
    {"205", Text::Blank, look::kRowEnd},
    {"207", Text::ToTaxOffice, look::kUnit},
    {"208", Text::CorporateNumber, look::kRowHeading},
};

// The captions that name the value cells in a message, beyond kOfficeFirstValueCaptions.
constexpr ValueCaption kValueCaptions[] = {
    {"013", "117", "193"},      // 名称及び代表者氏名 フリガナ
    {"016-018", "122", "118"},  // 名称及び代表者氏名 電話番号
    {"019-021", "127", "",
     "129 130 131"},  // 消費税の特定新規設立法人に該当することとなった事業年度開始の日 年・月・日
    {"022-024", "134", "", "136 137 138"},  // 設立年月日 年・月・日
    {"025-028", "140"},                     // 事業年度
    {"029", "147"},                         // 事業内容
    {"030-031", "153", "149"},              // イ 納税地等
    {"032", "154", "149"},                  // イ 氏名又は名称
    {"033", "158"},  // ①の者が直接又は間接に保有する新規設立法人の発行済株式等の数又は金額
    {"034", "162"},  // 新規設立法人の発行済株式等の総数又は総額
    {"035", "166"},  // ③のうち、①の者が直接又は間接に保有する割合(②／③×100)
    {"036-037", "170", "168"},      // ロ 納税地等
    {"038", "171", "168"},          // ロ 氏名又は名称
    {"039-044", "172"},             // 基準期間に相当する期間
    {"045", "181"},                 // 基準期間に相当する期間の課税売上高
    {"046-047", "183"},             // 参考事項
    {"048", "184"},                 // 税理士署名押印
    {"049-051", "186", "184"},      // 税理士署名押印 電話番号
    {"194 197", "193"},             // 名称及び代表者氏名
    {"200 202 204", "199", "193"},  // 名称及び代表者氏名 電話番号
    {"206", "207"},                 // 税務署長殿
    {"209", "208"},                 // 法人番号
};
