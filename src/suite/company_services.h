// What the suite knows of the company: its tax return, code lists, base information and usage record.
// Operations that answer an int answer non-zero for success or yes, unless they name a value.
#pragma once

#include "base/guid.h"

inline constexpr CLSID kTaxDataServiceClass = Guid("{9140C71B-3577-4DB6-AB35-269195A6AD52}");
inline constexpr CLSID kDataSetLocatorClass = Guid("{85F9B280-E21D-4823-86C5-5380A6C2486D}");
inline constexpr CLSID kBaseInfoClass = Guid("{7ED8ED50-3FA7-4A52-AC0E-A404DFB2A205}");
inline constexpr CLSID kUsageLogClass = Guid("{B85E6EF5-74A3-4271-AC22-1775C80F7854}");

struct ITaxDataSet : IUnknown {
    static constexpr IID kIid = Guid("{5D0B7A31-6C1E-4F52-9A47-1E83C2B6D406}");
    virtual int __stdcall GetReturnStatus(int* status) = 0;
    // A serial day number, as CDate counts.
    virtual int __stdcall GetDate() = 0;
    virtual bool __stdcall IsBasicDataUnavailable() = 0;
    virtual bool __stdcall IsSimplifiedTaxation() = 0;
    virtual int __stdcall IsCorporation() = 0;
    virtual int __stdcall IsRefundReturn() = 0;
};

struct ITaxDataService : IUnknown {
    static constexpr IID kIid = Guid("{9B7E9AA0-A5DB-4E34-B3B0-D4F3A7F0E173}");
    // Null when there is no such data set. It lives as long as the service; no reference is added.
    virtual ITaxDataSet* __stdcall OpenDataSet(int dataSetId) = 0;
    virtual int __stdcall CanWrite(int dataSetId, int mode) = 0;
};

// Of the tax-data service's class.
struct IPastVersionChecker : IUnknown {
    static constexpr IID kIid = Guid("{98F7E785-702B-42DA-9DC5-6D1B384A60B0}");
    // The version case of a form, which says which editions are on offer; 0 for only one.
    virtual int __stdcall CheckPastVer(int query) = 0;
};

// The text stays the source's.
struct CodeListEntry {
    const char* text = nullptr;
    int code = 0;
};

// Of the tax-data service's class.
struct ICodeListSource : IUnknown {
    static constexpr IID kIid = Guid("{24A26857-B77C-4BD2-96F0-992810AA9AB7}");
    // Optional: the lists are read when they are first needed.
    virtual int __stdcall Initialize() = 0;
    virtual int __stdcall GetEntry(int listId, int index, CodeListEntry* entry) = 0;
    virtual short __stdcall GetCount(int listId) = 0;
};

struct ICurrentDataSet : IUnknown {
    static constexpr IID kIid = Guid("{5D0B7A31-6C1E-4F52-9A47-1E83C2B6D407}");
    virtual int __stdcall GetId() = 0;
};

struct DataSetLocator : IUnknown {
    static constexpr IID kIid = Guid("{50FE11A8-2F42-4002-BF18-27FBB7A2F5B8}");
    virtual int __stdcall GetCurrent(ICurrentDataSet** current) = 0;
};

struct IBaseInfoReader : IUnknown {
    static constexpr IID kIid = Guid("{03D04843-62F4-4A48-8CB4-E4C69A48D6AC}");
    // Empty when none is registered. When it fails, the text may say why, in words for the user.
    virtual int __stdcall GetPersonalNumber(BSTR* number) = 0;
};

struct IBaseInfoNoteWriter : IUnknown {
    static constexpr IID kIid = Guid("{99C3F6B2-40D5-4BA4-B30E-DCBED7DF146A}");
    virtual int __stdcall SetDataSet(int dataSetId) = 0;
    virtual int __stdcall WriteNote(int code, const char* label, const char* text) = 0;
};

struct IUsageLog : IUnknown {
    static constexpr IID kIid = Guid("{92980224-C8C6-4705-B1FC-47064755BBAB}");
    virtual int __stdcall LogScreen(int formCode) = 0;
    virtual int __stdcall LogPrint(const char* category, const char* code) = 0;
};
