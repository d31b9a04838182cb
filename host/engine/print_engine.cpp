/*
 * Turns a prepared job into one printed page or one PDF file. Prepare stores the caller's objects
 * as a Job, and Print takes that job out, runs it once and turns an exception into a message for
 * the user. Run composes the page, then chooses the printer or the PDF by the name of the current
 * device; both ways place the page on a sheet before output. The composed fields are reported to a
 * monitor only after the output has succeeded.
 */
#include "host/engine/print_engine.h"

#include "base/bstr.h"
#include "base/guard.h"
#include "host/common/host_files.h"
#include "host/common/monitor.h"
#include "host/engine/output/pdf_target.h"
#include "host/engine/output/pdf_writer.h"
#include "host/engine/output/spooler.h"
#include "host/engine/page/sheet.h"
#include "host/engine/print_error.h"
#include "host/engine/windows/progress_window.h"
#include "util/text/mbcs.h"

namespace engine {
namespace {

// The progress window of a print goes when a reference to its manager is released.
ComPtr<ICancelDialogManager> ShowProgress(ICancelDialogManager& progress) {
    progress.BeginPrintProgress(/*value=*/1);
    return ComPtr<ICancelDialogManager>(&progress);
}

void ReportPage(const ComposedPage& composed) {
    const auto monitor = FindMonitor();
    if (!monitor) return;
    monitor->Report({"template", std::to_string(composed.templateId)});
    for (const PlacedField& field : composed.fields)
        monitor->Report({"field", std::to_string(field.id), field.text});
}

}  // namespace

int PrintEngine::Prepare(const PrintSettings* settings, IPrinterList* printers, IProvider* provider,
                         IRWController* controller, ICancelDialogManager* progress, const char* rfdFolder) {
    // A failed Prepare leaves no job behind, so a later Print answers 0 and cannot run an earlier
    // one.
    job_.reset();
    return Guard([&] {
        if (!settings || !printers || !provider || !controller || !progress || !rfdFolder) return false;
        if (!provider->IsReady()) return false;
        // Apart from the folder, which becomes a string of its own, the job holds references, so
        // the settings and the interfaces must outlive the Print that follows.
        job_.emplace(Job{*settings, *printers, *provider, *controller, *progress, rfdFolder});
        return true;
    });
}

int PrintEngine::Print(HWND owner) {
    if (!job_) return 0;
    // What Prepare was given need not last beyond this call.
    const Job job = std::move(*job_);
    job_.reset();
    try {
        return job.Run(owner);
    } catch (const PrintError& error) {
        error.Show(owner);
    } catch (...) {
        job.progress.ShowPrintError();
    }
    return 0;
}

HMODULE PrintEngine::GetResourceModule() { return ModuleInstance(); }

NPKitWindow* PrintEngine::CreateProgressWindow(ICancelDialogManager* progress, int forPreview) {
    if (!progress) return nullptr;
    return Guard([&] { return MakeCom<ProgressWindow>(*progress, forPreview != 0).Detach(); });
}

bool PrintEngine::Job::Run(HWND owner) const {
    const PrintLayoutBlock& layout = settings.layout;
    if (!RangeHasThePage(layout.allPages, layout.pageFrom, layout.pageTo)) {
        progress.ShowNothingOnPage();
        return false;
    }
    const std::string definition = ReadFixedText(settings.definitionName);
    if (definition.empty()) throw PrintError("印刷の書式を読み込めなかったため、印刷できません。");
    const std::string bundle = folder + "\\" + ReadFixedText(layout.bundleName) + ".rfb";
    const ComposedPage composed =
        ComposePage({folder, bundle, definition + ".rfd", layout}, provider, controller);

    const bool toPdf = TextOrEmpty(printers.CurrentDevice()) == kPdfPrinterName;
    if (!(toPdf ? SaveAsPdf(composed.page, owner) : SendToPrinter(composed.page))) return false;
    ReportPage(composed);
    return true;
}

bool PrintEngine::Job::SendToPrinter(const Page& form) const {
    if (const UniqueDC printer = OpenPrinterContext(printers, settings.layout.copies)) {
        const Page page = PlaceOnSheet(form, SheetForPrint(settings, UnprintableEdge(printer.get())));
        // The reference is released at the end of this block, before the error message below
        // appears.
        const auto window = ShowProgress(progress);
        if (SpoolPage(printer.get(), page, progress)) return true;
    }
    // A user who cancelled needs no error message. This point is also reached when no printer
    // context could be opened.
    if (!progress.IsCancelled()) progress.ShowPrintError();
    return false;
}

bool PrintEngine::Job::SaveAsPdf(const Page& form, HWND owner) const {
    const std::string name(TextOrEmpty(progress.GetDocumentName()));
    const std::wstring path = ChoosePdfFile(owner, name);
    if (path.empty()) return false;

    const auto window = ShowProgress(progress);
    const std::string pdf = MakePdf(PlaceOnSheet(form, SheetForPrint(settings, /*unprintable=*/{})), name);
    // The check comes after the PDF is complete and before the file is touched, so a cancelled run
    // leaves an existing file as it was.
    if (!MayGoOn(/*printer=*/nullptr, progress)) return false;
    if (!ReplaceWholeFile(path, pdf)) {
        // Unwinding releases the progress reference before Print's handler shows this text.
        throw PrintError("\"" + ToAnsi(path) + "\"\nに書き込めないため、PDFファイルを作成できません。");
    }
    return true;
}

}  // namespace engine
