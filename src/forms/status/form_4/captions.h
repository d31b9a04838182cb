// The label cells of form 4.
#pragma once

#include "forms/common/caption.h"

constexpr Caption kCaptions[] = {
    {"101", 10408, look::kEra.Bottom(color::kNone).Right(color::kFaintRule)},
    {"102", 10409, look::kRowHeading.Top(color::kNone)},          // 納税地
    {"103", 10410, look::kOpenHeading},                           // 氏名又は名称
    {"104", 10411, look::kBand},                                  // ①相続の場合
    {"105", 10412, look::kBand.Left(color::kBand)},               // 分割相続
    {"106", 10413, look::kVerticalSection.Bottom(color::kNone)},  // 被相続人の
    {"107", 10401, look::kRowHeading},                            // 納税地
    {"108", 10402, look::kRowHeading},                            // 所轄署
    {"109", 10432, look::kRowHeading},                            // 氏名
    {"110", 10404, look::kOpenHeading},                           // 事業内容
    {"111", 10414, look::kBand},                                  // ②合併の場合
    {"112", 10415, look::kBand.Left(color::kBand)},               // 合併
    {"113", 10416, look::kVerticalSection},                       // ⅰ被合併法人の
    {"114", 10401, look::kRowHeading},                            // 納税地
    {"115", 10402, look::kRowHeading},                            // 所轄署
    {"116", 10403, look::kRowHeading},                            // 名称
    {"117", 10404, look::kRowHeading},                            // 事業内容
    {"118", 10417, look::kVerticalSection.Bottom(color::kNone)},  // ⅱ被合併法人の
    {"119", 10401, look::kRowHeading},                            // 納税地
    {"120", 10402, look::kRowHeading},                            // 所轄署
    {"121", 10403, look::kRowHeading},                            // 名称
    {"122", 10404, look::kOpenHeading},                           // 事業内容
    {"123", 10418, look::kBand},                                  // ③分割の場合
    {"124", 10419, look::kBand.Left(color::kBand)},               // 分割
    {"125", 10420, look::kVerticalSection},                       // ⅰ分割親法人の
    {"126", 10401, look::kRowHeading},                            // 納税地
    {"127", 10402, look::kRowHeading},                            // 所轄署
    {"128", 10403, look::kRowHeading},                            // 名称
    {"129", 10404, look::kRowHeading},                            // 事業内容
    {"130", 10421, look::kVerticalSection.Bottom(color::kNone)},  // ⅱ分割親法人の
    {"131", 10401, look::kRowHeading},                            // 納税地
    {"132", 10402, look::kRowHeading},                            // 所轄署
    {"133", 10403, look::kRowHeading},                            // 名称
    {"134", 10404, look::kOpenHeading},                           // 事業内容
    {"135", 10422, look::kCornerHeading},                         // 課税事業者となる課税期…
    {"136", 10423, look::kUnit.Top(color::kNone)},                // 自平成
    {"137", 10405, look::kUnit.Top(color::kNone)},                // 年
    {"138", 10406, look::kUnit.Top(color::kNone)},                // 月
    {"139", 10407, look::kLastGridUnit.Top(color::kNone).Bottom(color::kRule)},
    {"140", 10424, look::kUnit.Top(color::kNone)},                      // 至平成
    {"141", 10405, look::kUnit.Top(color::kNone)},                      // 年
    {"142", 10406, look::kUnit.Top(color::kNone)},                      // 月
    {"143", 10407, look::kUnit.Top(color::kNone).Right(color::kNone)},  // 日
    {"144", 10425, look::kVerticalSection.Bottom(color::kNone)},        // 上記期間の
    {"145", 10426, look::kLastGridUnit.Rules(color::kRule)},  // ①相続人②合併法人③分…
    {"146", 10427, look::kRowHeading},                        // の課税売上高
    {"147", 10431, look::kAboveInput},
    {"148", 10431, look::kBelowInput},
    {"149", 10428, look::kLastGridUnit.Rules(color::kRule)},  // ①被相続人②被合併法人…
    {"150", 10429, look::kRowHeading},                        // の課税売上高
    {"151", 10431, look::kAboveInput},
    {"152", 10431, look::kBelowInput},
    {"153", 10430, look::kOpenHeading},  // 合計
    {"154", 10431, look::kBand.Style(style::kPlain).Left(color::kBand).Right(color::kNone)},
    {"155", 10431, look::kBand.Style(style::kPlain).Left(color::kBand).Right(color::kNone)},
    {"156", 10431, look::kBand.Style(style::kPlain).Left(color::kBand).Right(color::kNone)},
};

// The captions that name the value cells in a message.
constexpr ValueCaption kValueCaptions[] = {
    {"001-002", "102", "101"},  // 届出者 納税地
    {"003", "103", "101"},      // 届出者 氏名又は名称
    {"004", "105"},             // 分割相続
    {"005", "107", "106"},      // 被相続人の 納税地
    {"006", "108", "106"},      // 被相続人の 所轄署
    {"007", "109", "106"},      // 被相続人の 氏名
    {"008-010", "110", "106"},  // 被相続人の 事業内容
    {"011", "112"},             // 合併
    {"012", "114", "113"},      // ⅰ被合併法人の 納税地
    {"013", "115", "113"},      // ⅰ被合併法人の 所轄署
    {"014", "116", "113"},      // ⅰ被合併法人の 名称
    {"015-017", "117", "113"},  // ⅰ被合併法人の 事業内容
    {"018", "119", "118"},      // ⅱ被合併法人の 納税地
    {"019", "120", "118"},      // ⅱ被合併法人の 所轄署
    {"020", "121", "118"},      // ⅱ被合併法人の 名称
    {"021-023", "122", "118"},  // ⅱ被合併法人の 事業内容
    {"024", "124"},             // 分割
    {"025", "126", "125"},      // ⅰ分割親法人の 納税地
    {"026", "127", "125"},      // ⅰ分割親法人の 所轄署
    {"027", "128", "125"},      // ⅰ分割親法人の 名称
    {"028-030", "129", "125"},  // ⅰ分割親法人の 事業内容
    {"031", "131", "130"},      // ⅱ分割親法人の 納税地
    {"032", "132", "130"},      // ⅱ分割親法人の 所轄署
    {"033", "133", "130"},      // ⅱ分割親法人の 名称
    {"034-036", "134", "130"},  // ⅱ分割親法人の 事業内容
    {"037-042", "135"},         // 課税事業者となる課税期間の基準期間
    {"043", "146", "145"},      // ①相続人②合併法人③分割子法人 の課税売上高
    {"044", "150", "149"},      // ①被相続人②被合併法人③分割親法人 の課税売上高
    {"045", "153"},             // 合計
};
