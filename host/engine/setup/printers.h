// The two printers that the project adds to its Wine prefix, so that the real spooler calls run.
#pragma once

namespace engine {

struct PrinterSetup {
    const char* name;  // also the name of its driver
    const char* port;
    int unprintableEdge;  // in points
};

// The default printer. Its port is a file, which receives the PostScript of the last job.
inline constexpr PrinterSetup kFilePrinter{"PostScript File", "C:\\spool\\printer.ps", 12};
// The add-in offers its PDF entry only beside a printer with this driver and port.
inline constexpr PrinterSetup kXpsWriter{"Microsoft XPS Document Writer", "XPSPort:", 0};

// Adds whichever of the two is missing, and makes the file printer the default.
bool InstallPrinters();

// True when the printer is gone, or was never there.
bool RemovePrinter(const PrinterSetup& printer);

}  // namespace engine
