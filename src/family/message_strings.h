// The messages of the add-in's own string table.
#pragma once

namespace MessageString {
enum : int {
    NotSaved = 330,  // takes the title
    WriteRefused = 331,
    UsageRecordNotWritten = 340,
    PrintNoteNotWritten = 341,
    PersonalNumberUnreadable = 350,
    UnsignedNumber = 360,
    UnprintableNumber = 361,  // takes the integer digits and the decimals that the box has
    EntryNotStored = 362,
    UnprintableValues = 363,        // takes the parts below
    UnprintableValuesToType = 364,  // takes a line for each cell, with its name and value
    UnprintableValuesFixed = 365,   // the same, for cells that the user cannot change
    MoreUnprintableValues = 366,    // takes the number of cells of its part that the message does not name
    PageLine = 367,                 // names an item without a cell: takes the heading and the line
    TabMark = 368,                  // these three stand for a character that a named value cannot show
    LineBreakMark = 369,
    CharacterMark = 370,  // takes its code, such as U+0000
    NamedCell = 371,      // takes the caption that names the cell on screen
    NamedCellPart = 372,  // the same, with the part of the cells of that caption, when it covers several
    CellPlace = 373,      // a part by its place among the cells of its caption

    // Why a form does not open.
    FormDataNotOpened = 374,
    FormBookNotMade = 375,
    FormNotLaidOut = 376,
};
}  // namespace MessageString
