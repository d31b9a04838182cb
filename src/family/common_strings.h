// The strings of the common resource library that the family's windows show.
#pragma once

namespace CommonString {
enum : int {
    ImportQuestion = 311,
    BasicDataUnavailable = 312,
    NoPersonalNumberQuestion = 315,
    NoCorporateNumberQuestion = 316,
    PersonalNumberNotice = 317,
    CaptionPattern = 321,  // takes the return status and the title
    NotSaved = 330,        // takes the title
    WriteRefused = 331,
    UsageRecordNotWritten = 340,
    PrintNoteNotWritten = 341,
    PersonalNumberUnreadable = 350,
    UnsignedNumber = 360,
    UnprintableNumber = 361,  // takes the integer digits and the decimals that the box has
    EntryNotStored = 362,
    UnprintableValues = 363,  // takes a line for each cell, with its name and value
    EditionQuestion = 4101,   // takes the name of the chosen edition
    WrongLengthQuestion = 4107,
    WrongNumberQuestion = 4108,
    FirstStoreNotice = 40000,
};
}  // namespace CommonString
