// What the add-in may do with the base information: read the personal number, and note that it was printed.
#pragma once

#include "base/com_object.h"
#include "suite/company_services.h"

namespace services {

class BaseInfoService : public ComObject<IBaseInfoReader, IBaseInfoNoteWriter> {
public:
    int __stdcall GetPersonalNumber(BSTR* number) override;
    int __stdcall SetDataSet(int dataSetId) override;
    int __stdcall WriteNote(int code, const char* label, const char* text) override;
};

}  // namespace services
