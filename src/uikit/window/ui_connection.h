// A window's objects of the suite's user-interface connector. Each is made when it is first needed, and is
// null when its class is not known or cannot be made.
#pragma once

#include "base/com_ptr.h"
#include "suite/common_services.h"

class UIConnection {
public:
    void SetConnectorClass(const CLSID& connectorClass) { connectorClass_ = connectorClass; }
    void SetSecondTableClass(const CLSID& tableClass) { secondTableClass_ = tableClass; }

    INPUIProperties* Properties();
    // Both are switched to the present colour scheme.
    ComPtr<INPColorTable> TableA() { return Table(tableA_, connectorClass_); }
    ComPtr<INPColorTable> TableB() { return Table(tableB_, secondTableClass_); }

private:
    ComPtr<INPColorTable> Table(ComPtr<INPColorTable>& table, const CLSID& tableClass);

    CLSID connectorClass_{};
    CLSID secondTableClass_{};
    ComPtr<INPUIProperties> properties_;
    ComPtr<INPColorTable> tableA_;
    ComPtr<INPColorTable> tableB_;
};
