#include "print/printers/printer_info.h"

#include <winspool.h>

#include <algorithm>
#include <span>

#include "base/guard.h"
#include "base/handles.h"
#include "util/system/message_box.h"
#include "util/text/mbcs.h"

namespace {

using UniquePrinter = UniqueOf<HANDLE, ClosePrinter>;

constexpr DWORD kFullInformation = 2;
constexpr int kTenthsOfMmPerInch = 254;

struct PaperDimensions {
    int code;
    SIZE size;
};

constexpr PaperDimensions kPapers[] = {
    {DMPAPER_A3, {2970, 4200}},    {DMPAPER_A4, {2100, 2970}}, {DMPAPER_A5, {1480, 2100}},
    {DMPAPER_B4, {2570, 3640}},    {DMPAPER_B5, {1820, 2570}}, {DMPAPER_10X11, {2370, 2794}},
    {DMPAPER_15X11, {3630, 2794}},
};

// The spooler is asked twice, for the size of its answer and then for the answer. Nothing on failure.
template <class Query>
std::optional<std::vector<BYTE>> AskSpooler(Query query) {
    DWORD size = 0;
    if (!query(nullptr, 0, &size) && GetLastError() != ERROR_INSUFFICIENT_BUFFER) return std::nullopt;
    std::vector<BYTE> answer(size);
    if (size > 0 && !query(answer.data(), size, &size)) return std::nullopt;
    return answer;
}

// An open printer and what the spooler knows of it.
class OpenedPrinter {
public:
    explicit OpenedPrinter(std::string name) : name_(std::move(name)) {
        HANDLE handle = nullptr;
        if (name_.empty() || !OpenPrinterA(name_.data(), &handle, /*pDefault=*/nullptr)) return;
        handle_.reset(handle);
        information_ = AskSpooler([handle](BYTE* buffer, DWORD size, DWORD* needed) {
                           return GetPrinterA(handle, kFullInformation, buffer, size, needed);
                       }).value_or(std::vector<BYTE>());
    }

    explicit operator bool() const { return !information_.empty(); }

    bool CanListJobs() const {
        const DWORD jobs = Information().cJobs;
        return jobs == 0 || AskSpooler([&](BYTE* buffer, DWORD size, DWORD* needed) {
                   DWORD listed = 0;
                   return EnumJobsA(handle_.get(), /*FirstJob=*/0, jobs, kFullInformation, buffer, size,
                                    needed, &listed);
               });
    }

    DeviceSettingsBuffer ReadDriverSettings() const {
        const LONG size = CallDriver(/*owner=*/nullptr, /*settings=*/nullptr, /*mode=*/0);
        if (size < static_cast<LONG>(sizeof(DEVMODEA))) return {};
        DeviceSettingsBuffer settings(size);
        if (CallDriver(/*owner=*/nullptr, settings.Get(), DM_OUT_BUFFER) != IDOK) return {};
        return settings;
    }

    void ShowSheet(HWND owner, DEVMODEA* settings) const {
        CallDriver(owner, settings, DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER);
    }

private:
    const PRINTER_INFO_2A& Information() const {
        return *reinterpret_cast<const PRINTER_INFO_2A*>(information_.data());
    }

    std::string DeviceName() const {
        const DEVMODEA* defaults = Information().pDevMode;
        if (!defaults) return name_;
        const std::string device =
            ReadFixedText({reinterpret_cast<const char*>(defaults->dmDeviceName), CCHDEVICENAME});
        // The field is too short for many a printer's name.
        return name_.starts_with(device) ? name_ : device;
    }

    LONG CallDriver(HWND owner, DEVMODEA* settings, DWORD mode) const {
        return DocumentPropertiesA(owner, handle_.get(), DeviceName().data(), settings,
                                   mode & DM_IN_BUFFER ? settings : nullptr, mode);
    }

    std::string name_;
    UniquePrinter handle_;
    std::vector<BYTE> information_;
};

bool IsXpsWriter(std::string_view driver, std::string_view port) {
    return (driver == "Microsoft XPS Document Writer" || driver == "Microsoft XPS Document Writer v4") &&
           (port == "XPSPort:" || port == "PORTPROMPT:");
}

// Once a logon session: the mutex exists while any process that has said it lives.
void ExplainMissingXpsWriter(HWND owner) {
    static UniqueHandle told;
    if (told) return;
    const HANDLE mutex = CreateMutexA(/*lpMutexAttributes=*/nullptr, /*bInitialOwner=*/FALSE,
                                      "NOXEL_TARVIK_alreadyMessagedNonXPSWriter_MUTEX");
    const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
    told.reset(mutex);
    if (existed) return;
    DisplayMessageBox(
        owner, kPdfPrinterName,
        "「PDFファイルの作成」を使用するためには、プリンターの一覧に「XPS Document Writer」が必要です。\n"
        "「PDFファイルの作成」を使用する場合は、プリンターの追加で、"
        "「Microsoft XPS Document Writer」を追加してください。\n"
        "プリンターの追加方法は、Windowsのヘルプをご参照ください。",
        MB_OK, /*icon=*/0);
}

std::string DefaultPrinterName() {
    char device[512];
    GetProfileStringA("windows", "device", ",,,", device, sizeof device);
    const int comma = FindCharMbcs(device, ',');
    return comma < 0 ? std::string() : std::string(device, comma);
}

}  // namespace

bool PrinterInfo::EnumeratePrinters(HWND owner) {
    printers_.clear();
    current_ = 0;
    pdfIndex_ = xpsIndex_ = kNone;

    DWORD count = 0;
    const auto answer = AskSpooler([&count](BYTE* buffer, DWORD size, DWORD* needed) {
        return EnumPrintersA(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, /*Name=*/nullptr,
                             kFullInformation, buffer, size, needed, &count);
    });
    if (!answer || answer->empty()) return false;

    for (const auto& listed : std::span(reinterpret_cast<const PRINTER_INFO_2A*>(answer->data()), count)) {
        if (listed.Attributes & PRINTER_ATTRIBUTE_HIDDEN) continue;
        Printer printer{std::string(TextOrEmpty(listed.pPrinterName)),
                        std::string(TextOrEmpty(listed.pDriverName)),
                        std::string(TextOrEmpty(listed.pPortName))};
        if (xpsIndex_ == kNone && IsXpsWriter(printer.driver, printer.port)) xpsIndex_ = Count();
        printers_.push_back(std::move(printer));
    }

    if (xpsIndex_ == kNone) {
        ExplainMissingXpsWriter(owner);
    } else {
        pdfIndex_ = Count();
        printers_.push_back({kPdfPrinterName, "PDFファイルの作成", "PDFファイルPort"});
    }
    SelectPrinterByName(DefaultPrinterName());
    return !printers_.empty();
}

const PrinterInfo::Printer& PrinterInfo::At(int index) const {
    static const Printer none;
    return index >= 0 && index < Count() ? printers_[index] : none;
}

bool PrinterInfo::SelectPrinter(int index) {
    if (index < 0 || index >= Count()) return false;
    current_ = index;
    return true;
}

bool PrinterInfo::SelectPrinterByName(std::string_view name) {
    return SelectPrinter(std::ranges::find(printers_, name, &Printer::name) - printers_.begin());
}

int PrinterInfo::GetMaxCopies(int index) const {
    const Printer& printer = At(index);
    if (printer.name.empty() || index == pdfIndex_) return 1;
    return std::max(1, DeviceCapabilitiesA(printer.name.c_str(), printer.port.c_str(), DC_COPIES,
                                           /*pOutput=*/nullptr, /*pDevMode=*/nullptr));
}

std::optional<POINT> PrinterInfo::GetPhysicalOffsets() const {
    const Printer& device = Device();
    if (device.name.empty()) return std::nullopt;
    const UniqueDC context(
        CreateICA(device.driver.c_str(), device.name.c_str(), /*pszPort=*/nullptr, /*pdm=*/nullptr));
    if (!context) return std::nullopt;
    const auto capability = [&context](int which) { return GetDeviceCaps(context.get(), which); };
    const int dpiX = capability(LOGPIXELSX);
    const int dpiY = capability(LOGPIXELSY);
    if (dpiX <= 0 || dpiY <= 0) return std::nullopt;
    return POINT{capability(PHYSICALOFFSETX) * kTenthsOfMmPerInch / dpiX,
                 capability(PHYSICALOFFSETY) * kTenthsOfMmPerInch / dpiY};
}

std::optional<SIZE> PrinterInfo::GetPaperDimensions(int paperCode) {
    const auto paper = std::ranges::find(kPapers, paperCode, &PaperDimensions::code);
    if (paper == std::end(kPapers)) return std::nullopt;
    return paper->size;
}

void PrinterInfo::ApplyDeviceSettings(DEVMODEA& target) const {
    target.dmOrientation = deviceSettings_.dmOrientation;
    target.dmPaperSize = deviceSettings_.dmPaperSize;
    target.dmCopies = deviceSettings_.dmCopies;
    target.dmDefaultSource = deviceSettings_.dmDefaultSource;
    target.dmColor = deviceSettings_.dmColor;
    if (deviceSettings_.dmPaperSize == DMPAPER_USER) {
        target.dmPaperLength = deviceSettings_.dmPaperLength;
        target.dmPaperWidth = deviceSettings_.dmPaperWidth;
        target.dmFields |= DM_PAPERLENGTH | DM_PAPERWIDTH;
    }
}

bool PrinterInfo::ShowProperties(HWND owner, bool showSheet) {
    const OpenedPrinter printer(Device().name);
    if (!printer) return false;
    if (!driverSettings_ || driverSettingsOwner_ != Device().name) {
        driverSettingsOwner_ = Device().name;
        driverSettings_ = printer.ReadDriverSettings();
        if (!driverSettings_) return false;
    }
    ApplyDeviceSettings(*driverSettings_.Get());
    if (!showSheet) return true;

    if (current_ == pdfIndex_) {
        DisplayMessageBox(owner, kPdfPrinterName, "設定できる項目はありません", MB_OK, /*icon=*/0);
    } else {
        printer.ShowSheet(owner, driverSettings_.Get());
        deviceSettings_ = *driverSettings_.Get();
    }
    return true;
}

DeviceSettingsBuffer PrinterInfo::CopyDeviceSettings() const {
    if (driverSettings_ && driverSettingsOwner_ == Device().name) return driverSettings_;
    const OpenedPrinter printer(Device().name);
    return printer ? printer.ReadDriverSettings() : DeviceSettingsBuffer();
}

bool PrinterInfo::IsPrinterUsable(const std::string& name) {
    if (name == kPdfPrinterName) return true;
    const OpenedPrinter printer(name);
    return printer && printer.CanListJobs();
}

const DEVMODEA* PrinterInfo::CurrentDeviceSettings() {
    return Guard([this]() -> const DEVMODEA* {
        return ShowProperties(/*owner=*/nullptr, /*showSheet=*/false) ? driverSettings_.Get() : nullptr;
    });
}
