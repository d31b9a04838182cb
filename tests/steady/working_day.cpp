/*
 * Plays form steps against a new company in a temporary folder while a fault may be in force, and
 * gathers what came of them. Day queues the steps as actions, and its player takes them one at a
 * time from inside the frame's message loop until the queue is empty. Meanwhile Monitor keeps the
 * host's reports and MessageBoxes answers and records the boxes. WorkThroughDay then works out
 * what was lost from the stored items, the printed file and the reports, whereas PlaySteps returns
 * messages and reports as they came.
 */
#include "tests/steady/working_day.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "base/bstr.h"
#include "base/com_object.h"
#include "host/app/replay/steps.h"
#include "host/common/monitor.h"
#include "suite/commands.h"
#include "tests/support/message_boxes.h"
#include "tests/support/replay_run.h"

namespace {

constexpr int kYearItem = 4000;
constexpr int kMonthItem = 4001;
constexpr int kTaxOfficeItem = 4003;

class Monitor : public ComObject<IMonitor> {
public:
    explicit Monitor(std::string pdfFile) : pdfFile_(std::move(pdfFile)) {}

    void Report(const std::vector<std::string>& fields) override { reports.lines.push_back(fields); }
    std::string ChoosePdfFile() override { return pdfFile_; }

    Reports reports;

private:
    std::string pdfFile_;
};

// Looks only for the item's number among those of form 1; its text is not compared.
bool HasValue(ICompany& company, int item) {
    return std::ranges::count(company.Items("1"), item, &ItemText::item);
}

bool IsRoutine(const std::string& message) {
    return message.find("よろしいですか") != std::string::npos ||
           message.find("個人番号が記載") != std::string::npos;
}

// The order of the members matters: player_ is built on frame_, and stage_ on both. Errors that
// the player reports are dropped, so a fault shows only in the results.
class Day {
public:
    explicit Day(ICompany& company)
        : frame_(company),
          player_(
              frame_, [this] { PlayNext(); }, /*onError=*/[](const std::string&) {}),
          stage_{frame_, company, player_} {}

    void Run(const Fault& fault, Onset onset) {
        // Holds what the fault returned until the loop ends, and lets go before WorkThroughDay
        // reads the company back. The queued actions refer to this local, so they must not be
        // played after Run returns.
        std::shared_ptr<void> failing;
        // Both moments are queued, and only the one that equals onset calls the fault: with
        // AfterOpen, the first action does nothing.
        const auto failAt = [&](Onset now) {
            return [&, now] {
                if (now == onset) failing = fault();
            };
        };
        actions_ = {
            failAt(Onset::Start),
            [this] { opened = frame_.OpenForm("1"); },
            failAt(Onset::AfterOpen),
            Step("type 001 29"),
            Step("key F5"),
            Step("type 002 4"),
            Step("key F12"),
            [this] { ClosePreview(); },
            Step("print page.pdf"),

            Step("close"),
        };
        frame_.RunMessageLoop();
    }

    void Play(const std::vector<std::string>& lines) {
        constexpr std::string_view kPrintAtOpen = "print-at-open ";
        constexpr std::string_view kAtOpen = "at-open ";
        for (const std::string& line : lines) {
            if (line.starts_with(kPrintAtOpen)) {
                actions_.push_back([this, form = line.substr(kPrintAtOpen.size())] {
                    // Sent, not posted, so the command reaches the form within the same action
                    // that opened it, before the player's next step.
                    if (const HWND window = frame_.OpenForm(form))
                        SendMessageA(window, WM_COMMAND, Command::Print, 0);
                });
            } else if (line.starts_with(kAtOpen)) {
                const std::string rest = line.substr(kAtOpen.size());
                const std::size_t blank = rest.find(' ');
                // "at-open 24 choose FormSelector 5" opens form 24 and plays "choose FormSelector
                // 5" in one action.
                actions_.push_back([this, form = rest.substr(0, blank), step = Step(rest.substr(blank + 1))] {
                    if (frame_.OpenForm(form)) step();
                });
            } else {
                actions_.push_back(Step(line));
            }
        }
        frame_.RunMessageLoop();
    }

    bool opened = false;
    bool previewed = false;

private:
    void PlayNext() {
        if (actions_.empty()) return player_.Stop();
        // Taken off the queue before it is called: if the action runs a message loop of its own,
        // the player can come back here, and must then find the next action.
        const auto action = std::move(actions_.front());
        actions_.pop_front();
        action();
    }

    app::Player::Action Step(std::string line) {
        return [this, line = std::move(line)] {
            app::StepWords words(ToWide(line));
            try {
                app::PlayStep(stage_, words);
            } catch (const app::StepError&) {
                // The day goes on with what still works; what is lost shows in the result.
            }
        };
    }

    void ClosePreview() {
        previewed = player_.Dialog();
        if (previewed) Step("close")();
    }

    std::deque<app::Player::Action> actions_;
    app::Frame frame_;
    app::Player player_;
    app::Stage stage_;
};

}  // namespace

DayResult WorkThroughDay(const Fault& fault, Onset onset) {
    const TempFolder folder;
    const auto company = CreateComObject<ICompany>(kCompanyClass);
    EXPECT_EQ(company->Open(ToWide(folder / "data")), "");
    company->SetCorporation(false);
    company->SetPersonalNumber(kPersonalNumber);

    const auto monitor = MakeCom<Monitor>(folder / "page.pdf");
    const MonitorRegistration registration(*monitor);
    MessageBoxes boxes;
    boxes.answer = IDYES;

    Day day(*company);
    day.Run(fault, onset);

    DayResult result;
    // Adds the word of each thing that did not happen, parted by blanks, as in "preview print".
    // Tests compare the whole string, so the order of these calls is part of the result.
    const auto expect = [&](const char* what, bool happened) {
        if (!happened) result.lost += (result.lost.empty() ? "" : " ") + std::string(what);
    };
    expect("open", day.opened);
    // When the form did not open, "open" stands alone, since nothing after it could have worked.
    if (day.opened) {
        const bool edited = HasValue(*company, kYearItem);
        const bool printed = !ReadBytes(folder / "page.pdf").empty();
        expect("edit", edited);
        expect("import", HasValue(*company, kTaxOfficeItem));
        expect("preview", day.previewed);
        expect("print", printed);
        expect("number",
               !printed || monitor->reports.Boxes(2601, 13).find(kPersonalNumber) != std::string::npos);
        // One record is expected without a print and two with one, as printed counts as 0 or 1.
        expect("log", monitor->reports.Texts("usage").size() == 1u + printed);
        expect("note", !printed || !monitor->reports.Texts("note").empty());
        // Opened again so that the next check sees what the folder holds. The save is judged by
        // the month, and only if the year was taken; otherwise "edit" alone tells the loss.
        company->Open(ToWide(folder / "data"));
        expect("save", !edited || HasValue(*company, kMonthItem));
    }
    // Texts and titles are filtered together, so that the same index still means the same box in
    // both results.
    for (std::size_t box = 0; box < boxes.texts.size(); ++box) {
        if (IsRoutine(boxes.texts[box])) continue;
        result.messages.push_back(boxes.texts[box]);
        result.titles.push_back(boxes.titles[box]);
    }
    result.screenRecords =
        std::ranges::count_if(monitor->reports.Texts("usage"),
                              [](const std::string& usage) { return usage.starts_with("screen"); });
    result.unloadable =
        FindExport<HRESULT __stdcall()>(GetModuleHandleA("KvVelnir.dll"), "DllCanUnloadNow")() == S_OK;
    return result;
}

std::vector<std::string> MessagesOfSteps(const Fault& fault, const std::vector<std::string>& steps) {
    return PlaySteps(fault, steps).messages;
}

PlayedSteps PlaySteps(const Fault& fault, const std::vector<std::string>& steps) {
    const TempFolder folder;
    const auto company = CreateComObject<ICompany>(kCompanyClass);
    EXPECT_EQ(company->Open(ToWide(folder / "data")), "");
    const auto monitor = MakeCom<Monitor>(folder / "page.pdf");
    const MonitorRegistration registration(*monitor);
    MessageBoxes boxes;
    boxes.answer = IDYES;

    // An empty fault means that nothing fails. Otherwise it is in force before Day builds its
    // frame, and stays until that Day is gone.
    const auto failing = fault ? fault() : nullptr;
    Day(*company).Play(steps);
    return {boxes.texts, monitor->reports};
}
