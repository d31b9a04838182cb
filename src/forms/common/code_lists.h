// The host's code lists that the forms use.
#pragma once

namespace CodeList {
enum : int {
    YesOrNo = 0x08990005,
    ElectionReason = 0x0899000D,
    Era = 0x0899000E,
    TaxableReason = 0x0899000F,
    MergerKind = 0x08990010,
    DivisionKind = 0x08990011,
    ElectionOrChange = 0x08990013,

    // For the selector, named after the editions that they offer.
    Editions21 = 0x08990014,
    Editions13 = 0x08990015,
    Editions34 = 0x08990016,
    Editions134 = 0x08990017,
    Editions45 = 0x08990018,
    Editions345 = 0x08990019,
    Editions346 = 0x0899001A,
    Editions456 = 0x0899001B,
    Editions3456 = 0x0899001C,
    Editions46 = 0x0899001D,
    Editions56 = 0x0899001E,
    Editions3467 = 0x0899001F,
    Editions467 = 0x08990020,
    Editions67 = 0x08990021,
};
}  // namespace CodeList
