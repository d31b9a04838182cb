// Where a form departs, on purpose, from the contract that all forms keep.
#pragma once

#include <string_view>

#include "forms/common/form_info.h"

// Items and fields are listed like cells: "6241 6242", "2662-2673".
struct ContractExceptions {
    std::string_view form;
    CellList captionsWithoutCell = "";
    CellList unprintedItems = "";  // they have a cell but, at least in one edition, no place on paper
    CellList unplacedFields = "";  // mapped, but in no template
};

inline constexpr ContractExceptions kContractExceptions[] = {
    {.form = "13", .unprintedItems = "6306"},  // it shows as a ring in the title
    {.form = "26_2", .captionsWithoutCell = "179 181-184", .unplacedFields = "2662-2673"},
    {.form = "26_3", .captionsWithoutCell = "204 206-209"},
};
