// The printers that a run can use, the one chosen, and the paper, copies and colour to print with. When
// an XPS writer is installed the list ends with the entry for a PDF file, which borrows its measures.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "suite/print_callbacks.h"

// A driver's device settings, with the private data that follows the public fields.
class DeviceSettingsBuffer {
public:
    DeviceSettingsBuffer() = default;
    explicit DeviceSettingsBuffer(std::size_t size) : bytes_(size) {}

    explicit operator bool() const { return !bytes_.empty(); }
    DEVMODEA* Get() { return bytes_.empty() ? nullptr : reinterpret_cast<DEVMODEA*>(bytes_.data()); }
    int Size() const { return static_cast<int>(bytes_.size()); }

private:
    std::vector<BYTE> bytes_;
};

class PrinterInfo final : public IPrinterList {
public:
    // The owner is that of the message which tells how to add a missing XPS writer.
    explicit PrinterInfo(HWND owner) { EnumeratePrinters(owner); }

    // True when there is a printer. The system's default printer becomes the current one.
    bool EnumeratePrinters(HWND owner);
    int Count() const { return static_cast<int>(printers_.size()); }
    int CurrentIndex() const { return current_; }
    bool SelectPrinter(int index);
    bool SelectPrinterByName(std::string_view name);

    // Empty when there is no such printer.
    const std::string& GetPrinterName(int index) const { return At(index).name; }
    const std::string& GetCurrentPrinterName() const { return At(current_).name; }
    const std::string& GetCurrentDriverName() const { return At(current_).driver; }
    const std::string& GetCurrentPortName() const { return At(current_).port; }

    int GetMaxCopies(int index) const;
    // From the paper's corner to the printable area, in 0.1 mm; none when the printer does not say.
    std::optional<POINT> GetPhysicalOffsets() const;
    // In 0.1 mm, upright; none for a paper that we do not know.
    static std::optional<SIZE> GetPaperDimensions(int paperCode);

    // The run's orientation, paper size, length and width, copies, paper source and colour.
    DEVMODEA& DeviceSettings() { return deviceSettings_; }
    void ApplyDeviceSettings(DEVMODEA& target) const;
    // Brings the driver's settings into line with the run's, and on request lets the user edit them.
    bool ShowProperties(HWND owner, bool showSheet);
    bool ShowPropertySheet(HWND owner) { return ShowProperties(owner, /*showSheet=*/true); }
    // The driver's settings for the current printer; empty when they cannot be had.
    DeviceSettingsBuffer CopyDeviceSettings() const;

    static bool IsPrinterUsable(const std::string& name);
    bool IsCurrentPrinterUsable() const { return IsPrinterUsable(GetCurrentPrinterName()); }

    const char* __stdcall CurrentDevice() override { return GetCurrentPrinterName().c_str(); }
    const char* __stdcall CurrentDriver() override { return GetCurrentDriverName().c_str(); }
    const char* __stdcall CurrentPort() override { return GetCurrentPortName().c_str(); }
    const DEVMODEA* __stdcall CurrentDeviceSettings() override;

private:
    struct Printer {
        std::string name;
        std::string driver;
        std::string port;
    };
    static constexpr int kNone = -1;

    const Printer& At(int index) const;
    // The printer whose driver answers for the current one.
    const Printer& Device() const { return At(current_ == pdfIndex_ ? xpsIndex_ : current_); }

    std::vector<Printer> printers_;
    int current_ = 0;
    int pdfIndex_ = kNone;
    int xpsIndex_ = kNone;
    DEVMODEA deviceSettings_{};
    DeviceSettingsBuffer driverSettings_;
    std::string driverSettingsOwner_;
};
