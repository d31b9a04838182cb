// KvHost.exe --data DIR [FORM]          opens the host, and that form in it
// KvHost.exe --data DIR --replay FILE   plays the steps of FILE (- for standard input), then exits
//
// Either takes --pid-file FILE: the host writes its process id there as it starts, so that the script that
// started it can ask it, and no other host, to close.
#include "base/win32.h"

#include <shellapi.h>

#include <optional>
#include <string>

#include "base/bstr.h"
#include "host/app/frame/frame.h"
#include "host/app/replay/console.h"
#include "host/app/replay/replay.h"
#include "host/common/host_files.h"
#include "host/common/private_desktop.h"
#include "util/system/message_box.h"

namespace {

constexpr int kFailed = 1;

struct Options {
    std::wstring data;
    std::wstring replay;
    std::wstring pidFile;
    std::string form;
};

Options ReadOptions() {
    int count = 0;
    const std::unique_ptr<wchar_t*[], HandleCloser<LocalFree>> words(
        CommandLineToArgvW(GetCommandLineW(), &count));
    Options options;
    for (int i = 1; i < count; ++i) {
        const std::wstring word = words[i];
        if (word == L"--data" && i + 1 < count) {
            options.data = words[++i];
        } else if (word == L"--replay" && i + 1 < count) {
            options.replay = words[++i];
        } else if (word == L"--pid-file" && i + 1 < count) {
            options.pidFile = words[++i];
        } else {
            options.form = ToAnsi(word);
        }
    }
    return options;
}

int Fail(const Options& options, const Problem& problem) {
    app::WriteError(problem);
    if (options.replay.empty()) ShowMessageBox(MessageKind::Error, app::kHostTitle, problem);
    return kFailed;
}

int Run(const Options& options) {
    if (options.data.empty()) return Fail(options, "データのフォルダーを --data で指定してください。");
    const auto company = CreateComObject<ICompany>(kCompanyClass);
    if (!company) return Fail(options, "KvServices.dll が登録されていません。");
    if (const Problem problem = company->Open(options.data); !problem.empty()) return Fail(options, problem);

    app::Frame frame(*company);
    if (!options.replay.empty()) return app::RunReplay(options.replay, frame, *company) ? 0 : kFailed;
    if (!options.form.empty()) frame.OpenForm(options.form);
    frame.RunMessageLoop();
    return 0;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const Options options = ReadOptions();
    if (!options.pidFile.empty()) ReplaceWholeFile(options.pidFile, std::to_string(GetCurrentProcessId()));
    if (!options.replay.empty()) UsePrivateDesktop();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const ScopeExit uninitialize(CoUninitialize);
    return Run(options);
}
