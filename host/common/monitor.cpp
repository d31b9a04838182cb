#include "host/common/monitor.h"

ComPtr<IMonitor> FindMonitor() {
    ComPtr<IMonitor> monitor;
    CoGetClassObject(kMonitorClass, CLSCTX_INPROC_SERVER, /*pvReserved=*/nullptr, IMonitor::kIid,
                     monitor.PutVoid());
    return monitor;
}

void Report(const std::vector<std::string>& fields) {
    if (const auto monitor = FindMonitor()) monitor->Report(fields);
}
