// The stored values that a form's page would not show as they are, looked for before a print or a preview.
#pragma once

#include <string>
#include <vector>

#include "family/book/zeimu_book.h"
#include "forms/common/form_info.h"

struct UnprintableValue {
    int item;
    std::string value;
    // The user cannot change it here: the application computes it, or keeps it.
    bool readOnly;
};

// Of the items that our own page of this edition prints, in the order of the items: each whose box would
// print it otherwise than it is, or not at all. That is a number that the box prints without its sign or with
// fewer integer digits (cutting it to the box's decimals shows it), a value of another kind than the
// item's, a text longer than a cell of its kind takes, and a value that the store does not give to a page.
// The Book is the window's; nothing is written.
// An application's own bundle may place more of what the map answers. Such a value is not looked at: the
// add-in cannot read what another page places, and a stop for it would, on our own pages, be for a value that
// is not printed. The page gets it as the store gives it to a Book opened for printing, and a store that
// keeps back what it would not take has the engine stop that print at the field.
std::vector<UnprintableValue> UnprintableValues(const TodokedeFormInfo& form, IZeimuBookBase& book,
                                                int edition, bool corporation);
