/*
 * Compares two BMP files row by row and copies pixels out of a device context. The comparison
 * takes the layout from the first picture's headers and applies it to both, which is why it checks
 * the sizes before it reads any row.
 */
#include "tests/support/pictures.h"

#include <optional>

#include "base/handles.h"

namespace {

template <class Record>
Record RecordAt(const std::string& bytes, size_t offset) {
    Record record{};
    // Copies at most what is there, so a record cut short keeps zeros in its remainder.
    bytes.copy(reinterpret_cast<char*>(&record), sizeof record, offset);
    return record;
}

}  // namespace

std::string RowsThatDiffer(const std::string& picture, const std::string& other) {
    const auto file = RecordAt<BITMAPFILEHEADER>(picture, 0);
    const auto header = RecordAt<BITMAPINFOHEADER>(picture, sizeof file);
    // Takes four bytes to a pixel, so rows need no padding.
    const size_t rowSize = header.biWidth * sizeof(RGBQUAD);
    if (picture.size() != other.size() || picture.size() < file.bfOffBits + header.biHeight * rowSize)
        return "the sizes";
    std::string rows;
    std::optional<int> first;
    // Goes one past the last row to close a stretch that reaches the bottom. With 900 rows, a
    // difference from 770 on is written as "rows 770 to 899" when row is 900.
    for (int row = 0; row <= header.biHeight; ++row) {
        // The rows are stored from the bottom up.
        const auto differs = [&] {
            const size_t at = file.bfOffBits + (header.biHeight - 1 - row) * rowSize;
            return picture.compare(at, rowSize, other, at, rowSize) != 0;
        };
        if (row < header.biHeight && differs()) {
            if (!first) first = row;
        } else if (first) {
            rows +=
                (rows.empty() ? "rows " : ", ") + std::to_string(*first) + " to " + std::to_string(row - 1);
            first.reset();
        }
    }
    return rows;
}

std::vector<DWORD> PixelsOf(HDC source, const RECT& rect) {
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    const BITMAPINFO info{{.biSize = sizeof(BITMAPINFOHEADER),
                           .biWidth = width,
                           .biHeight = -height,
                           .biPlanes = 1,
                           .biBitCount = 32}};
    DWORD* pixels = nullptr;
    const UniqueBitmap bitmap(
        CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&pixels), nullptr, 0));
    const UniqueDC memory(CreateCompatibleDC(nullptr));
    const auto selected = SelectScoped(memory.get(), bitmap.get());
    BitBlt(memory.get(), 0, 0, width, height, source, rect.left, rect.top, SRCCOPY);
    // GDI may still hold the copy in its batch. The pixels are read directly from memory, so it
    // has to be carried out first.
    GdiFlush();
    return {pixels, pixels + width * height};
}
