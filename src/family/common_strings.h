// The strings of the host's common resource library that the family's windows show. The add-in's own
// messages are in its own string table (message_strings.h).
#pragma once

namespace CommonString {
enum : int {
    ImportQuestion = 311,
    BasicDataUnavailable = 312,
    NoPersonalNumberQuestion = 315,
    NoCorporateNumberQuestion = 316,
    PersonalNumberNotice = 317,
    CaptionPattern = 321,    // takes the return status and the title
    EditionQuestion = 4101,  // takes the name of the chosen edition
    WrongLengthQuestion = 4107,
    WrongNumberQuestion = 4108,
    FirstStoreNotice = 40000,
};
}  // namespace CommonString
