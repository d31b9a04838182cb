// The three ways in which the forms number the label cells of their taxpayer block.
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
