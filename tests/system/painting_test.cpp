// What the frame shows once its windows have painted, compared with what it shows when all of it is painted
// again.
#include <gmock/gmock.h>

#include <optional>

#include "base/win32.h"
#include "tests/support/replay_run.h"

namespace {

// The host's desktop takes its size from the environment that it inherits. All desktops of the Wine prefix
// share one screen size, so the suites that change it run alone.
class ScreenSize {
public:
    explicit ScreenSize(const char* size) {
        char previous[32] = "";
        if (GetEnvironmentVariableA(kName, previous, sizeof previous)) previous_ = previous;
        SetEnvironmentVariableA(kName, size);
    }
    ~ScreenSize() { SetEnvironmentVariableA(kName, previous_ ? previous_->c_str() : nullptr); }
    ScreenSize(const ScreenSize&) = delete;
    ScreenSize& operator=(const ScreenSize&) = delete;

private:
    static constexpr char kName[] = "KV_SCREEN";
    std::optional<std::string> previous_;
};

template <class Record>
Record RecordAt(const std::string& bytes, size_t offset) {
    Record record{};
    bytes.copy(reinterpret_cast<char*>(&record), sizeof record, offset);
    return record;
}

// The rows, from the top, in which two pictures of the same size differ: "rows 770 to 895"; empty when
// none do.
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

struct Uncovering {
    const char* screen;
    std::string steps;
};

TEST(PaintingSerial, AFormThatComesToTheFrontIsPaintedWhole) {
    std::string thirteenForms;
    for (const char* form : {"2", "3", "3_2", "5", "7", "8", "10_2", "10_3", "11", "12", "13", "1", "4"})
        thirteenForms += std::string("open ") + form + "\n";
    // Each time the form that comes to the front was left behind by a switch, and the form in front of it
    // then stood restored in a window shorter than its own.
    const Uncovering kUncoverings[] = {
        {"1280x1024", "answer yes\n open 1\n key F5\n open 6\n key F5\n open 1\n open 6\n close"},
        {"1280x1700", "open 1\n open 4\n key Ctrl+F6\n key Ctrl+F6"},
        {"1280x1700", "open 6\n open 4\n open 1\n open 10_3\n open 6\n key Ctrl+F4"},
        {"1280x1700", thirteenForms + "key Ctrl+F6\n key Ctrl+Shift+F6"},
    };
    for (const Uncovering& uncovering : kUncoverings) {
        const ScreenSize screen(uncovering.screen);
        const TestCompany company;
        company.Play(uncovering.steps + "\n picture shown.bmp\n repaint\n picture repainted.bmp");
        EXPECT_EQ(RowsThatDiffer(ReadBytes(company.Folder() / "shown.bmp"),
                                 ReadBytes(company.Folder() / "repainted.bmp")),
                  "")
            << uncovering.screen << "\n"
            << uncovering.steps;
    }
}

}  // namespace
