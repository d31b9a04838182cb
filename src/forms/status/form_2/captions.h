// The label cells of form 2, beyond kOfficeFirstCaptions.
#pragma once

#include "forms/common/caption.h"

// The cells left of 参考事項 run together into one heading.
constexpr Look kBesideRemarks = look::kEdgeHeading
                                    .Style(
                                        "$vpos:center$$hpos:left$$linestyle:top=none$$linestyle:bottom=none$$"
                                        "linestyle:right=soliddouble$")
                                    .Rules(color::kNone);

// The form 2 and form 3 headers define this name at global scope too, so a source file can include
// just one of them. Several cells carry the same label because they replace each other by edition
// and filer: 107, 209 and 210 all address the tax office, and 118 and 202 both head the name.
// Cells 187 and 189 start out with the filler text 2008; kCaptionChanges puts the heading 参考事項
// into one of them. That is why kValueCaptions lists the value cells 035-044 twice, once for
// either place. Text numbers such as 2203 (年) are shared, so editing that text changes many cells.
constexpr Caption kCaptions[] = {
    {"106", Text::Blank, look::kMarginTop},
    {"107", Text::ToTaxOffice, look::kUnit},
    {"108", Text::Reading, look::kUpperHeading.Top(color::kNone)},
    {"118", Text::NameAndRepresentative, look::kRowHeading},
    {"119", 2209, look::kDeclaration},  // 下記のとおり、課税事業…
    {"120", 2210, look::kSection},      // ①
    {"121", 2211, look::kRowHeading},   // 適用開始課税期間
    {"122", 2206, look::kUnit},         // 自平成
    {"123", 2203, look::kUnit},         // 年
    {"124", 2204, look::kUnit},         // 月
    {"125", 2205, look::kLastUnit},     // 日
    {"126", 2008, look::kGap.Right(color::kFace)},
    {"127", 2207, look::kUnit},      // 至平成
    {"128", 2203, look::kUnit},      // 年
    {"129", 2204, look::kUnit},      // 月
    {"130", 2205, look::kLastUnit},  // 日
    {"131", 2008, look::kGap},
    {"132", 2212, look::kSection},     // ②
    {"133", 2213, look::kRowHeading},  // ①の基準期間
    {"134", 2206, look::kUnit},        // 自平成
    {"135", 2203, look::kUnit},        // 年
    {"136", 2204, look::kUnit},        // 月
    {"137", 2205, look::kLastUnit},    // 日
    {"138", 2008, look::kGap.Right(color::kFace)},
    {"139", 2207, look::kUnit},      // 至平成
    {"140", 2203, look::kUnit},      // 年
    {"141", 2204, look::kUnit},      // 月
    {"142", 2205, look::kLastUnit},  // 日
    {"143", 2008, look::kGap},
    {"144", 2214, look::kSection},     // ③
    {"145", 2215, look::kRowHeading},  // ②の課税売上高
    {"146", 2008, look::kRowEnd},
    {"147", 2216, look::kEdgeHeading},  // 課税事業者となった日
    {"148", 2202, look::kUnit},         // 平成
    {"149", 2203, look::kUnit},         // 年
    {"150", 2204, look::kUnit},         // 月
    {"151", 2205, look::kUnit},         // 日
    {"152", 2008, look::kRowEnd},
    {"153", 2217, look::kEdgeHeading},  // 事業を廃止した日
    {"154", 2202, look::kUnit},         // 平成
    {"155", 2203, look::kUnit},         // 年
    {"156", 2204, look::kUnit},         // 月
    {"157", 2205, look::kUnit},         // 日
    {"158", 2008, look::kRowEnd},
    {"159", 2008, kBesideRemarks},
    {"160", Text::AccountantSpaced, look::kEdgeHeading},
    {"161", Text::Telephone, look::kOpenHeading.Left(color::kNone)},
    {"162", Text::Dash, look::kOpenUnit},
    {"163", Text::Dash, look::kOpenUnit},
    {"164", Text::Blank, look::kOpenRowEnd},
    {"165", 2219, look::kEdgeHeading},                        // 提出要件の確認
    {"166", 2220, look::kNumberHeading.Sides(color::kNone)},  // 課税事業者となった日か…
    {"167", 2221, look::kBoxedUnit.Rules(color::kNone).Right(color::kNone)},
    {"168", 2221, look::kLastUnit.Rules(color::kFace)},
    {"169", 2221, look::kUnit.Rules(color::kNone).Right(color::kNone)},
    {"170", 2222, look::kMargin.Left(color::kRule)},          // はい
    {"171", 2223, look::kNumberHeading.Sides(color::kNone)},  // ※この届出書を提出した…
    {"172", 2224, look::kNumberHeading.Sides(color::kNone)},  // ※この届出書を提出した…
    {"186", 2008, kBesideRemarks},
    {"187", 2008, kBesideRemarks},
    {"188", 2008, kBesideRemarks},
    {"189", 2008, look::kEdgeHeading},
    {"190", 2008, kBesideRemarks},
    {"191", 2008, kBesideRemarks},
    {"192", 2008, kBesideRemarks},
    {"193", 2008, kBesideRemarks},
    {"194", 2008, look::kEdgeHeading},
    {"195", Text::EitherNumber, look::kRowHeading},
    {"196", Text::EitherNumber, look::kNumberHeading},
    {"197", Text::Blank, look::kRowEnd.Left(color::kHeadingEdge)},
    {"199", Text::Blank, look::kMarginBottom},
    {"200", Text::Blank, look::kMargin},
    {"201", Text::Blank, look::kMargin},
    {"202", Text::NameAndRepresentative, look::kRowHeading},
    {"205", Text::Blank, look::kMarginBottom},
    {"206", Text::Blank, look::kMarginBottom},
    {"209", Text::ToTaxOffice, look::kUnit},
    {"210", Text::ToTaxOffice, look::kUnit},
};

// The captions that name the value cells in a message, beyond kOfficeFirstValueCaptions.
constexpr ValueCaption kValueCaptions[] = {
    {"013", "117", "202"},                  // 氏名又は名称及び代表者氏名 フリガナ
    {"004", "107"},                         // 税務署長殿
    {"005", "108", "109"},                  // 納税地 フリガナ
    {"016-021", "121"},                     // 適用開始課税期間
    {"022-027", "133"},                     // ①の基準期間
    {"028", "145"},                         // ②の課税売上高
    {"029-031", "147", "", "149 150 151"},  // 課税事業者となった日 年・月・日
    {"032-034", "153", "", "155 156 157"},  // 事業を廃止した日 年・月・日
    {"035-044", "187"},                     // 参考事項
    {"035-044", "189"},                     // 参考事項
    {"045", "160"},                         // 税理士署名押印
    {"046-048", "161", "160"},              // 税理士署名押印 電話番号
    {"049",
     "166"},  // 課税事業者となった日から２年を経過する日までの間に開始した各課税期間中に調整対象固定資産の課税仕入れ等を行っていない。
    {"198", "195"},      // 個人番号又は法人番号
    {"203-204", "202"},  // 氏名又は名称及び代表者氏名
    {"207", "209"},      // 税務署長殿
    {"208", "210"},      // 税務署長殿
};
