// The fields of the company's base information, in the runs in which the forms take them over.
#pragma once

namespace base_info {

inline constexpr int kTaxOffice[] = {1001};
// 本店又は主たる事務所: フリガナ, 郵便番号 (2), 住所 (2), 電話番号 (3)
inline constexpr int kHeadOffice[] = {1015, 1013, 1014, 1016, 1017, 1018, 1019, 1020};
// フリガナ, 名称, 代表者氏名
inline constexpr int kNames[] = {1002, 1003, 1024};
// 税理士: 氏名, 電話番号 (3)
inline constexpr int kAccountant[] = {1054, 1055, 1056, 1057};
inline constexpr int kCorporateNumber[] = {1062};

// The short taxpayer block: 税務署; 納税地, in the order of kHeadOffice; the names.
inline constexpr int kShortTaxpayer[] = {1001, 1007, 1005, 1006, 1008, 1009,
                                         1010, 1011, 1012, 1002, 1003, 1024};
// The long one: 税務署; 納税地; 本店; フリガナ, 名称;
// 代表者: フリガナ, 氏名, 住所のフリガナ, 住所 (2), 電話番号 (3).
inline constexpr int kLongTaxpayer[] = {1001, 1007, 1005, 1006, 1008, 1009, 1010, 1011, 1012,
                                        1015, 1013, 1014, 1016, 1017, 1018, 1019, 1020, 1002,
                                        1003, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030};

}  // namespace base_info
