// The label cells of form 24, beyond kOfficeLastCaptions.
#pragma once

#include "forms/common/caption.h"

// Labels every cell of form 24 that has its own caption, and tells how messages name the cells to
// be filled in. Up to cell 160 a text number of the form is the cell plus 31600; from 166 on the
// rule ends, so look the number up. Texts are shared: 31759 labels 159, 209 and 243, and changing
// it changes all three. The captions of 167, 183, 189, 195 and 200 are repeated in kCaptionChanges
// and must agree with it. Dates take one part label per cell: 255 is named by 249, 251 and 256, as
// Ａ, the period, 月.
constexpr Caption kCaptions[] = {
    {"107", Text::Blank, look::kDeclaration.Bottom(color::kFace)},
    {"112", Text::Telephone, look::kRowHeading},
    {"117", Text::NameAndRepresentative, look::kRowHeading},
    {"119", 31719, look::kDeclaration},  // 下記のとおり、消費税法…
    {"130", 31730, look::kUnit},         // ①
    {"131", 31731, look::kRowHeading},   // 適用開始課税期間
    {"132", Text::FromHeisei, look::kUnit},
    {"133", Text::Year, look::kUnit},
    {"134", Text::Month, look::kUnit},
    {"135", Text::Day, look::kLastUnit},
    {"136", Text::Blank, look::kLastUnit},
    {"137", Text::UntilHeisei, look::kUnit},
    {"138", Text::Year, look::kUnit},
    {"139", Text::Month, look::kUnit},
    {"140", Text::Day, look::kLastUnit},
    {"141", Text::Blank, look::kRowEnd},
    {"142", 31742, look::kUnit},        // ②
    {"143", 31743, look::kRowHeading},  // ①の基準期間
    {"144", Text::FromHeisei, look::kUnit},
    {"145", Text::Year, look::kUnit},
    {"146", Text::Month, look::kUnit},
    {"147", Text::Day, look::kLastUnit},
    {"148", Text::Blank, look::kLastUnit},
    {"149", Text::UntilHeisei, look::kUnit},
    {"150", Text::Year, look::kUnit},
    {"151", Text::Month, look::kUnit},
    {"152", Text::Day, look::kLastUnit},
    {"153", Text::Blank, look::kRowEnd},
    {"154", 31754, look::kUnit},        // ③
    {"155", 31755, look::kRowHeading},  // ②の課税売上高
    {"156", Text::Blank, look::kRowEnd},
    {"157", 31757, look::kUnit},             // 事業内容等
    {"158", 31758, look::kCenteredHeading},  // 事業の内容
    {"159", 31759, look::kCenteredHeading},  // 事業区分
    {"160", 31760, look::kCenteredHeading},  // 参考事項
    {"161", Text::Accountant, look::kRowHeading},
    {"162", Text::Blank, look::kOpenRowEnd},
    {"163", Text::Telephone, look::kOpenHeading},
    {"164", Text::Dash, look::kOpenUnit},
    {"165", Text::Dash, look::kOpenUnit},
    {"166", 31761, look::kCenteredHeading},                    // 提出要件の確認
    {"167", 31762, look::kNumberHeading.Sides(color::kRule)},  // 次のイ又はロの場合に該…
    {"168", 31763, look::kBoxedUnit.Rules(color::kNone).Right(color::kNone)},
    {"169", 31765, look::kBoxedUnit.Rules(color::kNone).Right(color::kNone)},
    {"170", 31764, look::kMargin.Left(color::kRule)},  // はい
    {"171", 31765, look::kUnit.Rules(color::kFace)},
    {"172", 31766, look::kMargin.Left(color::kRule)},  // いいえ
    {"173", 31767, look::kLastUnit.Rules(color::kFace)},
    {"174", 31763, look::kUnit.Rules(color::kNone).Right(color::kNone)},
    {"175", 31763, look::kUnit.Rules(color::kNone).Right(color::kNone)},
    {"176", 31768, look::kBoxedUnit},                          // イ
    {"177", 31769, look::kNumberHeading.Sides(color::kRule)},  // 消費税法第９条第４項 …
    {"178", 31770, look::kBoxedUnit},                          // 課税事業者となった日
    {"179", 31771, look::kBoxedUnit},                          // 平成
    {"180", 31772, look::kBoxedUnit},                          // 年
    {"181", 31773, look::kBoxedUnit},                          // 月
    {"182", 31774, look::kBoxedUnit.Right(color::kNone)},      // 日
    {"183", 31775, look::kNumberHeading.Sides(color::kRule)},  // 課税事業者となった日か…
    {"184", 31776, look::kBoxedUnit.Rules(color::kNone).Right(color::kNone)},
    {"185", 31777, look::kMargin.Left(color::kRule)},  // はい
    {"186", 31778, look::kLastUnit.Rules(color::kFace)},
    {"187", 31776, look::kUnit.Rules(color::kNone).Right(color::kNone)},
    {"188", 31779, look::kBoxedUnit},                          // ロ
    {"189", 31780, look::kNumberHeading.Sides(color::kRule)},  // 消費税法第１２条の２ …
    {"190", 31781, look::kBoxedUnit},                          // 設立年月日
    {"191", 31782, look::kBoxedUnit},                          // 平成
    {"192", 31783, look::kBoxedUnit},                          // 年
    {"193", 31784, look::kBoxedUnit},                          // 月
    {"194", 31785, look::kBoxedUnit.Right(color::kNone)},      // 日
    {"195", 31786, look::kNumberHeading.Sides(color::kRule)},  // 基準期間がない事業年度…
    {"196", 31787, look::kBoxedUnit.Rules(color::kNone).Right(color::kNone)},
    {"197", 31788, look::kMargin.Left(color::kRule)},  // はい
    {"198", 31789, look::kLastUnit.Rules(color::kFace)},
    {"199", 31787, look::kEra.BlankLine(color::kFace).Bottom(color::kFace).Sides(color::kFace)},
    {"200", 31790, look::kLastGridUnit.Rules(color::kRule).Left(color::kNone)},
    {"204", 31757, look::kUnit},             // 事業内容等
    {"205", 31758, look::kCenteredHeading},  // 事業の内容
    {"209", 31759, look::kCenteredHeading},  // 事業区分
    {"212", 31760, look::kCenteredHeading},  // 参考事項
    {"218", 31787, look::kUnit.Rules(color::kNone).Right(color::kNone)},
    {"219", 31787, look::kOpenUnit.BlankLine(color::kFace).Top(color::kFace).Sides(color::kFace)},
    {"220", Text::Blank, look::kBlank},
    {"222", Text::EitherNumber, look::kNumberHeading},
    {"223", Text::Blank, look::kRowEnd.Left(color::kHeadingEdge)},
    {"224", Text::Blank, look::kBlank},
    {"225", Text::Blank, look::kSealedBlank},
    {"227", Text::Blank, look::kSection},
    {"230", Text::NameAndRepresentative, look::kRowHeading},
    {"234", Text::ToTaxOffice, look::kUnit},
    {"236", Text::ToTaxOffice, look::kUnit},
    {"237", Text::EitherNumber, look::kRowHeading},
    {"240", Text::Blank, look::kSection},
    {"243", 31759, look::kCenteredHeading},                    // 事業区分
    {"244", 31796, look::kUnit},                               // 第
    {"246", 31797, look::kRowEnd},                             // 種事業
    {"247", 31798, look::kBoxedUnit},                          // ハ
    {"248", 31799, look::kNumberHeading.Sides(color::kRule)},  // 消費税法第１２条の４ …
    {"249", 31800, look::kBoxedUnit},                          // Ａ
    {"250", 31801, look::kRowEnd},                             // 仕入れ等を行った資産が…
    {"251", 31802, look::kBoxedUnit},                          // 仕入れ等を行った課税期…
    {"252", 31771, look::kBoxedUnit},                          // 平成
    {"254", 31772, look::kBoxedUnit},                          // 年
    {"256", 31773, look::kBoxedUnit},                          // 月
    {"258", 31774, look::kBoxedUnit.Right(color::kNone)},      // 日
    {"259", 31803, look::kNumberHeading.Sides(color::kRule)},  // この届出による①の「適…
    {"260", 31763, look::kBoxedUnit.Rules(color::kNone).Right(color::kNone)},
    {"261", 31764, look::kMargin.Left(color::kRule)},  // はい
    {"263", 31763, look::kLastUnit.Rules(color::kFace)},
    {"264", 31763, look::kUnit.Rules(color::kNone).Right(color::kNone)},
    {"265", 31804, look::kBoxedUnit},                          // Ｂ
    {"266", 31805, look::kRowEnd},                             // 仕入れ等を行った資産が…
    {"267", 31802, look::kBoxedUnit},                          // 仕入れ等を行った課税期…
    {"268", 31771, look::kBoxedUnit},                          // 平成
    {"270", 31772, look::kBoxedUnit},                          // 年
    {"272", 31773, look::kBoxedUnit},                          // 月
    {"274", 31774, look::kBoxedUnit.Right(color::kNone)},      // 日
    {"275", 31806, look::kBoxedUnit},                          // 建設等が完了した課税期…
    {"276", 31771, look::kBoxedUnit},                          // 平成
    {"278", 31772, look::kBoxedUnit},                          // 年
    {"280", 31773, look::kBoxedUnit},                          // 月
    {"282", 31774, look::kBoxedUnit.Right(color::kNone)},      // 日
    {"283", 31807, look::kNumberHeading.Sides(color::kRule)},  // この届出による①の「適…
    {"284", 31763, look::kBoxedUnit.Rules(color::kNone).Right(color::kNone)},
    {"285", 31763, look::kOpenUnit.BlankLine(color::kFace).Top(color::kFace).Sides(color::kFace)},
    {"286", 31764, look::kMargin.Left(color::kRule)},  // はい
    {"288", 31763, look::kLastUnit.Rules(color::kFace)},
    {"289", 31763, look::kEra.BlankLine(color::kFace).Bottom(color::kFace).Sides(color::kFace)},
    {"290", 31763, look::kUnit.Rules(color::kNone).Right(color::kNone)},
    {"291", Text::Blank, look::kBlank},
    {"292", Text::NameAndRepresentative, look::kRowHeading},
    {"296", Text::ToTaxOffice, look::kUnit},
    {"297", Text::CorporateNumber, look::kRowHeading},
    {"300", Text::ToTaxOffice, look::kUnit},
    {"301", Text::CorporateNumber, look::kRowHeading},
    {"302", Text::Blank, look::kRowEnd.Left(color::kHeadingEdge)},
};

// The captions that name the value cells in a message, beyond kOfficeLastValueCaptions.
constexpr ValueCaption kValueCaptions[] = {
    {"013", "116", "230"},              // 氏名又は名称及び代表者氏名 フリガナ
    {"013", "116", "292"},              // 氏名又は名称及び代表者氏名 フリガナ
    {"016-021", "131"},                 // 適用開始課税期間
    {"022-027", "143"},                 // ①の基準期間
    {"028", "155"},                     // ②の課税売上高
    {"029-030", "158"},                 // 事業の内容
    {"032-033", "159"},                 // 事業区分
    {"034-035", "160"},                 // 参考事項
    {"039", "161"},                     // 税理士署名押印
    {"040-042", "163", "161"},          // 税理士署名押印 電話番号
    {"043-044", "167", "", "170 172"},  // 次のイ又はロの場合に該当する… はい・いいえ
    {"045-047", "178", "", "180 181 182"},  // 課税事業者となった日 年・月・日
    {"048",
     "183"},  // 課税事業者となった日から２年を経過する日までの間に開始した各課税期間中に調整対象固定資産の課税仕入れ等を行っていない。
    {"049-051", "190", "", "192 193 194"},  // 設立年月日 年・月・日
    {"052",
     "195"},  // 基準期間がない事業年度に含まれる各課税期間中に調整対象固定資産の課税仕入れ等を行っていない。
    {"206-208", "205"},                            // 事業の内容
    {"210-211", "209"},                            // 事業区分
    {"213-217", "212"},                            // 参考事項
    {"231-232", "230"},                            // 氏名又は名称及び代表者氏名
    {"233", "234"},                                // 税務署長殿
    {"235", "236"},                                // 税務署長殿
    {"238", "237"},                                // 個人番号又は法人番号
    {"245", "243"},                                // 事業区分
    {"253 255 257", "251", "249", "254 256 258"},  // Ａ 仕入れ等を行った課税期間の初日 年・月・日
    {"262",
     "259"},  // この届出による①の「適用開始課税期間」は、高額特定資産の仕入れ等を行った課税期間の初日から、同日以後３年を経過する日の属する課税期間までの各課税期間に該当しない
    {"269 271 273", "267", "265", "270 272 274"},  // Ｂ 仕入れ等を行った課税期間の初日 年・月・日
    {"277 279 281", "275", "", "278 280 282"},  // 建設等が完了した課税期間の初日 年・月・日
    {"287",
     "283"},  // この届出による①の「適用開始課税期間」は、自己建設高額特定資産の建設等に要した仕入れ等に係る支払対価の額の累計額が１千万円以上となった課税期間の初日から、自己建設高額特定資産の建設等が完了した課税期間の初日以後３年を経過する日の属する課税期間までの各課税期間に該当しない
    {"293-294", "292"},  // 氏名又は名称及び代表者氏名
    {"295", "296"},      // 税務署長殿
    {"298", "297"},      // 法人番号
    {"299", "300"},      // 税務署長殿
};
