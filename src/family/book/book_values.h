// Reading an item of a Book where its attributes do not matter.
#pragma once

#include <optional>

#include "family/book/zeimu_book.h"

// Nothing when the item cannot be read.
std::optional<Variant> ReadBookItem(IZeimuBookBase& book, int item);

// A year, month or day, cut toward zero; 0 when the item is empty or cannot be read.
int ReadDatePart(IZeimuBookBase& book, int item);
