// Measures the release build against bare Win32 code in the same run, in the folder it is started in.
// Standard output gets one "name value" line a figure, and then the median times behind them in ms.
#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>

#include "base/bstr.h"
#include "base/com_object.h"
#include "bench/bare.h"
#include "host/app/replay/heap.h"
#include "host/app/replay/input.h"
#include "host/app/replay/steps.h"
#include "host/common/frame_protocol.h"
#include "host/common/host_files.h"
#include "host/common/message_box_watcher.h"
#include "host/common/monitor.h"
#include "tests/support/rounds.h"

namespace {

// Each series starts with one more run, which warms up and is not counted.
constexpr int kWindowRuns = 21;
constexpr int kCrowdRuns = 9;
constexpr int kTypingRuns = 11;
constexpr int kPrintRuns = 11;
constexpr int kWarmUpPasses = 2;
constexpr int kHeapPasses = 10;

// How many other forms are open while form 14 opens, is switched to and closes.
constexpr int kCrowds[] = {1, 5, 10, 20};
// Form 14's longest text cell, and as many keys as it holds bytes.
constexpr char kTypedCell[] = "048";
constexpr int kTypedKeys = 96;

double Milliseconds() {
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * now.QuadPart / frequency.QuadPart;
}

// Until everything posted is handled and everything invalid is painted.
void Settle() {
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    GdiFlush();
}

void Require(bool condition, const std::string& reason) {
    if (!condition) throw app::StepError(reason);
}

void WriteFigure(const char* name, double value) {
    std::printf("%s %.2f\n", name, value);
    std::fflush(stdout);
}

// As the monitor it learns when a page has been spooled: the usage record is written right after.
class Bench : public ComObject<IMonitor> {
public:
    Bench(app::Frame& frame, ICompany& company, bool ratiosOnly)
        : frame_(frame),
          player_(
              frame, [this] { RunNext(); }, [this](const std::string& reason) { Fail(reason); }),
          stage_{frame, company, player_} {
        for (const FormEntry& form : company.Forms()) {
            if (form.number != "14") others_.push_back(form.number);
        }
        Require(std::ssize(others_) >= std::ranges::max(kCrowds), "too few forms to open besides form 14");
        // Each of the series is spread over the whole run, so that the load of other programs falls on all.
        for (int run = 0; run <= kWindowRuns; ++run) {
            PlanWindows(run);
            if (run <= kTypingRuns) PlanTyping(run);
            if (run <= kCrowdRuns) PlanCrowds(run);
        }
        Plan([this] { Require(!frame_.ActiveChild(), "forms were left open"); });
        PlanPrinting();
        Plan([this] { WriteRatios(); });
        if (!ratiosOnly) PlanRounds(company.Forms());
    }

    void Report(const std::vector<std::string>& fields) override {
        if (fields[0] != "usage" || fields[1] != "print") return;
        ++pagesPrinted_;
        if (printStart_) times_["print"].push_back(Milliseconds() - std::exchange(printStart_, 0));
    }
    std::string ChoosePdfFile() override { return stage_.pdfFile; }

    bool Failed() const { return failed_; }

private:
    void Plan(app::Player::Action action) { plan_.push_back(std::move(action)); }

    void PlanSteps(const std::string& steps) {
        std::istringstream lines(steps);
        for (std::string line; std::getline(lines, line);) Plan([this, line] { Play(line); });
    }

    // The plan is kept to the end, so that it does not show in the heap.
    void RunNext() {
        if (next_ == plan_.size()) return player_.Stop();
        plan_[next_++]();
    }

    void Play(const std::string& step) {
        app::StepWords words(ToWide(step));
        app::PlayStep(stage_, words);
    }

    template <class Work>
    void Time(const std::string& name, Work work) {
        Settle();
        const double start = Milliseconds();
        work();
        Settle();
        times_[name].push_back(Milliseconds() - start);
    }

    void TimeEdit(const std::string& form, int run) {
        Play("enter 016 " + std::to_string(1 + run % 9));
        Time("edit " + form, [] { app::SendKey("Tab"); });
        Require(DriverOf(frame_.ActiveChild())->FocusedName() == "017", "the edit was not taken");
        Play("close");
        Settle();
    }

    void PlanWindows(int run) {
        Plan([this, run] {
            Time("open", [this] { Play("open 14"); });
            const int cellCount =
                std::ranges::count(DriverOf(frame_.ActiveChild())->Cells(), true, &CellText::active);
            const FormShape shape = ShapeOf(frame_.ActiveChild(), cellCount);
            Require(shape.toolBars.size() == 2 && shape.scrollMax >= static_cast<int>(shape.scrollPage),
                    "form 14 does not have two tool bars and a scroll bar");
            TimeEdit("14", run);

            UniqueWindow bare;
            Time("bare window", [&] { bare = OpenBareWindow(frame_.MdiClient(), cellCount); });
            bare.reset();

            std::optional<BareChild> first, second;
            Time("bare open", [&] { first.emplace(frame_.MdiClient(), shape); });
            Require(GetWindowLongA(first->Window(), GWL_STYLE) & WS_VSCROLL,
                    "the bare child has no scroll bar");
            second.emplace(frame_.MdiClient(), shape);
            frame_.Activate(first->Window());
            Time("bare switch", [&] { frame_.Activate(second->Window()); });
            Require(frame_.ActiveChild() == second->Window(), "the bare child was not switched to");
            second.reset();
            first.reset();
            Settle();

            Play("open 6");
            TimeEdit("6", run);
        });
    }

    // Going up through the crowds in one run and down in the next, so that it opens or closes the others
    // only once a run. The others are opened as a user opens them, one after the other.
    void PlanCrowds(int run) {
        std::vector<int> crowds(std::begin(kCrowds), std::end(kCrowds));
        if (run % 2) std::ranges::reverse(crowds);
        for (const int crowd : crowds) {
            Plan([this, crowd] {
                for (; othersOpen_ < crowd; ++othersOpen_) {
                    Play("open " + others_[othersOpen_]);
                    Settle();
                }
                for (; othersOpen_ > crowd; --othersOpen_) CloseForm(others_[othersOpen_ - 1]);
            });
            Plan([this, crowd] { TimeCrowd(crowd); });
        }
        if (run % 2) {
            Plan([this] {
                for (; othersOpen_ > 0; --othersOpen_) CloseForm(others_[othersOpen_ - 1]);
                Settle();
            });
        }
    }

    void CloseForm(const std::string& number) {
        PostMessageA(frame_.FormWindow(number), WM_CLOSE, 0, 0);
        Settle();
        Require(!frame_.FormWindow(number), "form " + number + " did not close");
    }

    void TimeCrowd(int crowd) {
        const std::string with = " " + std::to_string(crowd);
        Time("open" + with, [this] { Play("open 14"); });
        Require(frame_.ActiveForm() == "14", "form 14 did not open");
        Play("open " + others_[crowd - 1]);
        Settle();
        Time("switch" + with, [this] { Play("open 14"); });
        Require(frame_.ActiveForm() == "14", "form 14 was not switched to");
        Time("close" + with, [this] { Play("close"); });
        Require(!frame_.FormWindow("14"), "form 14 did not close");
    }

    // Key by key, each when the last has been dealt with and painted, as a person types: into the cell, and
    // into a bare edit control over it. The two take turns at going first.
    void PlanTyping(int run) {
        Plan([this] {
            Play("open 14");
            Require(DriverOf(frame_.ActiveChild())->Focus(kTypedCell), "the cell cannot take the focus");
            typedCell_ = GetFocus();
            Settle();
        });
        for (const bool bare : {run % 2 == 0, run % 2 != 0}) {
            Plan([this, bare] {
                Settle();
                if (bare) {
                    bareEdit_ = OpenBareEdit(typedCell_);
                    SetFocus(bareEdit_.get());
                    Settle();
                }
                typingStart_ = Milliseconds();
            });
            for (int i = 0; i < kTypedKeys; ++i)
                Plan([i] { app::SendKey(std::string(1, char('0' + i % 10))); });
            Plan([this, bare] {
                Settle();
                times_[bare ? "bare type" : "type"].push_back(Milliseconds() - typingStart_);
                Require(GetWindowTextLengthW(GetFocus()) == kTypedKeys, "not every key was taken");
                if (bare) {
                    bareEdit_.reset();
                    SetFocus(typedCell_);
                } else {
                    // What was typed is dropped, so that the form stays as it was.
                    app::SendKey("Escape");
                }
            });
        }
        Plan([this] { Play("close"); });
    }

    void PlanPrinting() {
        constexpr int kFirstOwnItem = 4030, kLastOwnItem = 4056, kEraItem = 4042;
        for (int item = kFirstOwnItem; item <= kLastOwnItem; ++item) {
            PlanSteps("set " + std::to_string(item) + (item == kEraItem ? " 3" : " 12"));
        }
        PlanSteps("open 1\nkey F5\nprint form1.pdf");
        for (int run = 0; run <= kPrintRuns; ++run) {
            PlanSteps("key F11\npick Combo_Printer PostScript File");
            Plan([this] {
                RedrawWindow(player_.Dialog(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
                printStart_ = Milliseconds();
                Play("click OkButton");
            });
            Plan([this] {
                const PdfPage page = ReadPdf(ReadWholeFile(L"form1.pdf").value_or(""));
                Require(!printStart_ && !page.runs.empty(), "form 1 was not printed");
                Time("bare print", [&] { Require(PrintBare(page), "the bare page was not printed"); });
            });
        }
        PlanSteps("close");
    }

    void PlanRounds(const std::vector<FormEntry>& forms) {
        for (int pass = -kWarmUpPasses; pass < kHeapPasses; ++pass) {
            if (pass == 0) {
                Plan([this] {
                    pagesPrinted_ = 0;
                    warmHeap_ = app::HeapInUse();
                });
            }
            for (const FormEntry& form : forms) PlanSteps(RoundSteps(form.number, pass + kWarmUpPasses));
        }
        Plan([this, rounds = kHeapPasses * std::ssize(forms)] {
            Require(pagesPrinted_ == rounds, "a round printed nothing");
            WriteFigure("heap_bytes_per_round", (app::HeapInUse() - warmHeap_) / rounds);
        });
    }

    void Fail(const std::string& reason) {
        std::fprintf(stderr, "%s\n", reason.c_str());
        failed_ = true;
    }

    void WriteRatios() const {
        WriteFigure("open_ratio", Median("open") / Median("bare window"));
        WriteFigure("open_bare_ratio", Median("open") / Median("bare open"));
        WriteFigure("switch_ratio", Median("switch 1") / Median("bare switch"));
        WriteFigure("open_growth", Median("open 20") / Median("open 1"));
        WriteFigure("switch_growth", Median("switch 20") / Median("switch 1"));
        WriteFigure("close_growth", Median("close 20") / Median("close 1"));
        WriteFigure("typing_ratio", Median("type") / Median("bare type"));
        WriteFigure("edit_ratio", Median("edit 14") / Median("bare window"));
        WriteFigure("edit_growth", Median("edit 14") / Median("edit 6"));
        WriteFigure("print_ratio", Median("print") / Median("bare print"));
        // The times behind them, so that one can see where the time goes.
        for (const auto& [name, times] : times_) {
            std::string figure = name + "_ms";
            std::ranges::replace(figure, ' ', '_');
            WriteFigure(figure.c_str(), Median(name));
        }
    }

    double Median(const std::string& name) const {
        std::vector<double> times(times_.at(name).begin() + 1, times_.at(name).end());
        std::ranges::sort(times);
        return times[times.size() / 2];
    }

    app::Frame& frame_;
    app::Player player_;
    app::Stage stage_;
    std::vector<app::Player::Action> plan_;
    std::size_t next_ = 0;
    bool failed_ = false;
    std::map<std::string, std::vector<double>> times_;
    double printStart_ = 0;
    double typingStart_ = 0;
    HWND typedCell_ = nullptr;
    UniqueWindow bareEdit_;
    std::vector<std::string> others_;
    int othersOpen_ = 0;
    int pagesPrinted_ = 0;
    double warmHeap_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const ScopeExit uninitialize(CoUninitialize);
    const auto company = CreateComObject<ICompany>(kCompanyClass);
    if (!company || !company->Open(L"company").empty()) return EXIT_FAILURE;

    app::Frame frame(*company);
    const MessageBoxWatcher watcher([](const std::string&, const std::string&) { return IDYES; });
    const auto bench = MakeCom<Bench>(frame, *company, argc > 1 && std::string_view(argv[1]) == "--ratios");
    const MonitorRegistration registration(*bench);
    frame.RunMessageLoop();
    return bench->Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
