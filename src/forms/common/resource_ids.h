// The module's own resources that the code asks for by number.
#pragma once

inline constexpr int kPlainHeaderDialog = 104;
inline constexpr int kSelectorHeaderDialog = 105;

inline constexpr int kPrintBundleNameString = 600;

// Takes the name of the edition that the form follows instead.
inline constexpr int kUnofferedEditionString = 700;

// How a message names the lines of a page that no cell shows.
namespace PageHeading {
enum : int {
    Remarks = 701,
};
}  // namespace PageHeading

// The captions that all forms share.
namespace Text {
enum : int {
    SubmissionDate = 10001,
    Heisei = 10002,
    Year = 10003,
    Month = 10004,
    Day = 10005,
    ToTaxOffice = 10006,
    PostalMark = 10007,
    Dash = 10008,
    Reading = 10009,
    TaxPlace = 10010,
    Telephone = 10011,
    AddressOrOffice = 10012,
    Address = 10013,
    HeadOffice = 10014,
    TradeName = 10015,
    PersonOrRepresentative = 10016,
    Representative = 10017,
    NameThreeLines = 10018,
    NameAndRepresentative = 10019,
    CompanyAndRepresentative = 10020,
    RepresentativeAddress = 10021,
    AccountantTwoLines = 10022,
    AccountantSpaced = 10023,
    Accountant = 10024,
    Blank = 10025,
    PersonName = 10026,
    From = 10027,
    Until = 10028,
    CompanyName = 10029,
    IndentedHeisei = 10030,
    FromHeisei = 10031,
    UntilHeisei = 10032,
    EitherNumber = 10033,
    PersonalNumber = 10034,
    CorporateNumber = 10035,
    MaskedNumber = 10037,
};
}  // namespace Text
