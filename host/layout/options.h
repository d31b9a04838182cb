// The words that give a cell, stack or row its size, rules, style and conditions.
#pragma once

#include <functional>

#include "host/layout/sheet.h"
#include "host/layout/tokens.h"

namespace layout {

// The place in Sheet::cells of a name that a condition mentions.
using CellFinder = std::function<int(const Token& word, const std::string& name)>;

// Throws Error for a word that is no option.
void ApplyOption(const Token& word, Box& box, const CellFinder& findCell);

// The number of a field, template or element. Throws Error.
int ReadId(const Token& word, const std::string& digits);

}  // namespace layout
