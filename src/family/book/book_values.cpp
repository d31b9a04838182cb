/*
 * Reads items at index 0 and drops the attributes that GetValue insists on filling.
 */
#include "family/book/book_values.h"

#include <cmath>

std::optional<Variant> ReadBookItem(IZeimuBookBase& book, int item) {
    Variant value;
    ItemValueInfo info;
    if (!book.GetValue(item, /*index=*/0, &value, &info)) return std::nullopt;
    return value;
}

int ReadDatePart(IZeimuBookBase& book, int item) {
    const double number = ReadBookItem(book, item).value_or(Variant()).ToDouble();
    // Conversion to VT_I4 rounds, so 4.7 is cut to 4 first; otherwise it would become 5.
    return Variant(std::trunc(number)).ToInt();
}
