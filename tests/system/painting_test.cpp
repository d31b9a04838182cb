// What the frame shows once its windows have painted, compared with what it shows when all of it is painted
// again.
#include <gmock/gmock.h>

#include <optional>

#include "base/win32.h"
#include "tests/support/pictures.h"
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
