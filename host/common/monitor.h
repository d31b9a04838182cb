// How the host's components tell a replay what the add-in gave them. Outside a replay nobody listens.
#pragma once

#include <string>
#include <vector>

#include "base/com_ptr.h"

// A replay registers its monitor as the class object of this class.
inline constexpr CLSID kMonitorClass = Guid("{5D0B7A31-6C1E-4F52-9A47-1E83C2B6D601}");

struct IMonitor : IUnknown {
    static constexpr IID kIid = Guid("{5D0B7A31-6C1E-4F52-9A47-1E83C2B6D602}");
    // One report line, such as {"usage", "screen", "261"}.
    virtual void Report(const std::vector<std::string>& fields) = 0;
    // Stands in for the user's choice of a PDF file; empty cancels.
    virtual std::string ChoosePdfFile() = 0;
};

// While it lives, FindMonitor answers this monitor.
class MonitorRegistration {
public:
    explicit MonitorRegistration(IMonitor& monitor);
    MonitorRegistration(const MonitorRegistration&) = delete;
    MonitorRegistration& operator=(const MonitorRegistration&) = delete;
    ~MonitorRegistration();

private:
    DWORD cookie_ = 0;
};

// Null outside a replay.
ComPtr<IMonitor> FindMonitor();

void Report(const std::vector<std::string>& fields);
