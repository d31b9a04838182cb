/*
 * Feeds a script to the player line by line: the player's idle action reads the next line and
 * plays it as a step. While the message loop runs, message boxes are reported and answered, and a
 * monitor reports what it is told. An exception from a step comes back through the player to Fail,
 * which decides the result.
 */
#include "host/app/replay/replay.h"

#include <sstream>

#include "base/bstr.h"
#include "base/com_object.h"
#include "host/app/replay/console.h"
#include "host/app/replay/steps.h"
#include "host/common/host_files.h"
#include "host/common/message_box_watcher.h"
#include "host/common/monitor.h"
#include "util/text/format.h"

namespace app {
namespace {

class Monitor : public ComObject<IMonitor> {
public:
    // Keeps a reference, so the stage must outlive the monitor, and a PDF file that a later step
    // sets is seen.
    explicit Monitor(const Stage& stage) : stage_(stage) {}

    void Report(const std::vector<std::string>& fields) override { WriteReport(fields); }
    std::string ChoosePdfFile() override { return stage_.pdfFile; }

private:
    const Stage& stage_;
};

class Replay {
public:
    Replay(const std::string& script, Frame& frame, ICompany& company)
        : script_(script),
          player_(
              frame, [this] { PlayNextLine(); }, [this](const std::string& reason) { Fail(reason); }),
          stage_{frame, company, player_} {}

    bool Run() {
        const MessageBoxWatcher watcher([this](const std::string& text, const std::string&) {
            WriteReport({"message", text});
            // Read when the box appears, so the answer is the one in force at that moment.
            return stage_.answer;
        });
        const MonitorRegistration registration(*MakeCom<Monitor>(stage_));
        stage_.frame.RunMessageLoop();
        return !failed_;
    }

private:
    void PlayNextLine() {
        std::string line;
        if (!std::getline(script_, line)) return player_.Stop();
        ++lineNumber_;
        // The script is split at line feeds, which leaves the carriage return of a CRLF ending on
        // the line.
        if (line.ends_with('\r')) line.pop_back();
        if (line.empty() || line.starts_with('#')) return;
        StepWords words(ToWide(line, CP_UTF8));
        PlayStep(stage_, words);
    }

    // Only records the failure; the player stops itself after calling this.
    void Fail(const std::string& reason) {
        WriteError(Format("line %d: %s", lineNumber_, reason.c_str()));
        failed_ = true;
    }

    std::istringstream script_;
    int lineNumber_ = 0;
    bool failed_ = false;
    // Declared before the stage, which is built from it.
    Player player_;
    Stage stage_;
};

}  // namespace

bool RunReplay(const std::wstring& file, Frame& frame, ICompany& company) {
    const auto script = file == L"-" ? ReadStandardInput() : ReadWholeFile(file);
    if (!script) {
        WriteError("cannot read " + ToAnsi(file));
        return false;
    }
    return Replay(*script, frame, company).Run();
}

}  // namespace app
