/*
 * Uses COM's class table as the meeting place: the monitor itself is registered as a class object,
 * and FindMonitor asks for it directly, without creating an instance.
 */
#include "host/common/monitor.h"

MonitorRegistration::MonitorRegistration(IMonitor& monitor) {
    CoRegisterClassObject(kMonitorClass, &monitor, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_);
}

MonitorRegistration::~MonitorRegistration() { CoRevokeClassObject(cookie_); }

ComPtr<IMonitor> FindMonitor() {
    ComPtr<IMonitor> monitor;
    CoGetClassObject(kMonitorClass, CLSCTX_INPROC_SERVER, /*pvReserved=*/nullptr, IMonitor::kIid,
                     monitor.PutVoid());
    return monitor;
}

void Report(const std::vector<std::string>& fields) {
    if (const auto monitor = FindMonitor()) monitor->Report(fields);
}
