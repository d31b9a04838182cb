#include "tests/support/pictures.h"

#include <optional>

#include "base/win32.h"

namespace {

template <class Record>
Record RecordAt(const std::string& bytes, size_t offset) {
    Record record{};
    bytes.copy(reinterpret_cast<char*>(&record), sizeof record, offset);
    return record;
}

}  // namespace

std::string RowsThatDiffer(const std::string& picture, const std::string& other) {
    const auto file = RecordAt<BITMAPFILEHEADER>(picture, 0);
    const auto header = RecordAt<BITMAPINFOHEADER>(picture, sizeof file);
    const size_t rowSize = header.biWidth * sizeof(RGBQUAD);
    if (picture.size() != other.size() || picture.size() < file.bfOffBits + header.biHeight * rowSize)
        return "the sizes";
    std::string rows;
    std::optional<int> first;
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
