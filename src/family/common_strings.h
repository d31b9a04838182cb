// The strings of the common resource library that the family's windows show.
#pragma once

namespace CommonString {
enum : int {
    ImportQuestion = 311,
    BasicDataUnavailable = 312,
    NoPersonalNumberQuestion = 315,
    NoCorporateNumberQuestion = 316,
    PersonalNumberNotice = 317,
    PersonalNumberUnreadable = 350,
    CaptionPattern = 321,    // takes the return status and the title
    EditionQuestion = 4101,  // takes the name of the chosen edition
    WrongLengthQuestion = 4107,
    WrongNumberQuestion = 4108,
    FirstStoreNotice = 40000,
};
}  // namespace CommonString
