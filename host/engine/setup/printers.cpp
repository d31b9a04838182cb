/*
 * Adds two PostScript printers under Wine and can remove one. Install leaves a printer alone when
 * Open finds it usable; otherwise it writes a PPD text from Description, registers a driver that
 * names this file, and adds a printer that names the driver. Each step needs the one before it,
 * and a failure stops the chain, so the next run starts it again. The default printer is set only
 * when both are in place.
 */
#include "host/engine/setup/printers.h"

#include <string>

#include "base/bstr.h"
#include "base/handles.h"
#include "host/common/host_files.h"

#include <winspool.h>

namespace engine {
namespace {

using UniquePrinter = UniqueOf<HANDLE, ClosePrinter>;

// Holds the PPD files, and the file printer's port writes here too.
constexpr char kSpoolFolder[] = "C:\\spool";

struct Medium {
    const char* name;
    int width;  // in points
    int height;
};

constexpr Medium kMedia[] = {
    {"A4", 595, 842}, {"A3", 842, 1191}, {"A5", 420, 595}, {"B4", 729, 1032}, {"B5", 516, 729},
};

// Coordinates are in points from the lower left corner. A4 with an edge of 12 gives a PageSize of
// 595 842 and an ImageableArea of 12 12 583 830.
std::string Description(const PrinterSetup& printer) {
    std::string text = "*PPD-Adobe: \"4.3\"\n*NickName: \"" + std::string(printer.name) + "\"\n" +
                       "*LanguageLevel: \"2\"\n*ColorDevice: True\n*DefaultResolution: 600dpi\n"
                       "*DefaultFont: Courier\n*Font Courier: Standard \"(001.004)\" Standard ROM\n"
                       "*DefaultPageSize: A4\n";
    const auto pair = [](int x, int y) { return std::to_string(x) + " " + std::to_string(y); };
    const int edge = printer.unprintableEdge;
    for (const Medium& medium : kMedia) {
        const std::string key = std::string(medium.name) + ": \"";
        const std::string size = pair(medium.width, medium.height);
        text += "*PageSize " + key + "<</PageSize [" + size + "]>> setpagedevice\"\n";
        text += "*ImageableArea " + key + pair(edge, edge) + " " +
                pair(medium.width - edge, medium.height - edge) + "\"\n";
        text += "*PaperDimension " + key + size + "\"\n";
    }
    return text;
}

UniquePrinter Open(const PrinterSetup& printer) {
    PRINTER_DEFAULTSA access{.DesiredAccess = PRINTER_ALL_ACCESS};
    HANDLE handle = nullptr;
    if (!OpenPrinterA(std::string(printer.name).data(), &handle, &access)) return nullptr;
    UniquePrinter owner(handle);
    // After an aborted job Wine still opens a printer that was deleted, but can say nothing about it.
    DWORD needed = 0;
    // With no buffer this call fails even for a good printer, but it then sets the size it needs;
    // a size still at 0 marks the deleted printer.
    GetPrinterA(handle, /*Level=*/2, /*pPrinter=*/nullptr, /*cbBuf=*/0, &needed);
    return needed > 0 ? std::move(owner) : nullptr;
}

bool Install(const PrinterSetup& printer) {
    if (Open(printer)) return true;

    std::string name = printer.name;
    std::string port = printer.port;
    std::string dataFile = std::string(kSpoolFolder) + "\\" + name + ".ppd";
    if (!ReplaceWholeFile(ToWide(dataFile), Description(printer))) return false;

    char library[] = "wineps.drv";
    char dataType[] = "RAW";
    char processor[] = "WinPrint";
    DRIVER_INFO_3A driver{.cVersion = 3,
                          .pName = name.data(),
                          .pDriverPath = library,
                          .pDataFile = dataFile.data(),
                          .pConfigFile = library,
                          .pDefaultDataType = dataType};
    if (!AddPrinterDriverExA(/*pName=*/nullptr, /*Level=*/3, reinterpret_cast<BYTE*>(&driver),
                             APD_COPY_NEW_FILES | APD_COPY_FROM_DIRECTORY)) {
        return false;
    }
    PRINTER_INFO_2A info{.pPrinterName = name.data(),
                         .pPortName = port.data(),
                         .pDriverName = name.data(),
                         .pPrintProcessor = processor,
                         .pDatatype = dataType};
    // The new handle is wrapped so that it is closed at once; only whether there was one matters.
    return UniquePrinter(AddPrinterA(/*pName=*/nullptr, /*Level=*/2, reinterpret_cast<BYTE*>(&info))) !=
           nullptr;
}

}  // namespace

bool InstallPrinters() {
    // The result is not looked at, since the folder exists already on a second run.
    CreateDirectoryA(kSpoolFolder, /*lpSecurityAttributes=*/nullptr);
    return Install(kFilePrinter) && Install(kXpsWriter) && SetDefaultPrinterA(kFilePrinter.name);
}

bool RemovePrinter(const PrinterSetup& printer) {
    const UniquePrinter handle = Open(printer);
    return !handle || DeletePrinter(handle.get());
}

}  // namespace engine
