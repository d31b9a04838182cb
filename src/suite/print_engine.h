// The suite's print engine, with its preview control, settings store and interop library.
#pragma once

#include "suite/print_callbacks.h"
#include "suite/print_settings.h"

// The window framework's class, which the engine and its callers share.
class NPKitWindow;

inline constexpr CLSID kPrintEngineClass = Guid("{05FED86A-11C5-47EB-BA97-3E69C42D7C60}");
inline constexpr CLSID kPrintSettingsStoreClass = Guid("{60EF1BCB-6348-4D1B-A05A-2C77EB5E5E2A}");
inline constexpr CLSID kPrintSessionClass = Guid("{DD58BBFF-B4D4-4C49-BB05-1025D25A04D6}");

struct IPrintEngine : IUnknown {
    static constexpr IID kIid = Guid("{ACE4E5E3-EA41-4F57-8EFF-A6E25CB0FABC}");
    // 1 when ready to print. The arguments must last until Print has returned.
    virtual int __stdcall Prepare(const PrintSettings* settings, IPrinterList* printers, IProvider* provider,
                                  IRWController* controller, ICancelDialogManager* progress,
                                  const char* rfdFolder) = 0;
    // Non-zero when the pages were printed; the engine has told the user of any failure.
    virtual int __stdcall Print(HWND owner) = 0;
    // The module that holds the layouts and bitmaps of the print dialogs.
    virtual HMODULE __stdcall GetResourceModule() = 0;
    // A window that is not created yet, with one reference for the caller; null on failure.
    virtual NPKitWindow* __stdcall CreateProgressWindow(ICancelDialogManager* progress, int forPreview) = 0;
};

// Of the engine's class: the definitions that have settings stored under a title.
struct IPrintFormatList : IUnknown {
    static constexpr IID kIid = Guid("{C6FD004C-A619-41D5-BACD-6D19BDDFA8DB}");
    virtual int __stdcall GetCount() = 0;
    virtual int __stdcall Add(const char* definitionName) = 0;
};

// Each operation answers 1 for success. A definition name takes 41 bytes.
struct IPrintSettingsStore : IUnknown {
    static constexpr IID kIid = Guid("{2F0662FA-0547-48E4-9FDC-6CF5D8E3AD3E}");
    virtual int __stdcall Open() = 0;
    virtual int __stdcall LoadFormatList(const PrintFormatKey* key, IPrintFormatList* list) = 0;
    virtual int __stdcall LoadCurrentFormat(const PrintFormatKey* key, char* definitionName) = 0;
    virtual int __stdcall LoadLayout(const PrintLayoutKey* key, PrintLayoutBlock* layout) = 0;
    virtual int __stdcall LoadPrinterRecord(const PrintPrinterKey* key, PrinterMarginRecord* margins) = 0;
    virtual int __stdcall SaveCurrentFormat(const PrintFormatKey* key, const char* definitionName) = 0;
    virtual int __stdcall SaveLayout(const PrintLayoutKey* key, const PrintLayoutBlock* layout) = 0;
    virtual int __stdcall SavePrinterRecord(const PrintPrinterKey* key,
                                            const PrinterMarginRecord* margins) = 0;
};

struct IPrintSession : IUnknown {
    static constexpr IID kIid = Guid("{C3A5B322-FD9A-47FE-8958-0B5AD5572F27}");
    // 0 when a run begins, 1 when it has ended.
    virtual HRESULT __stdcall Notify(int ended) = 0;
};

// A control of the preview window. It raises the four Event::Preview... events.
struct PrintPreviewControl : IUnknown {
    static constexpr IID kIid = Guid("{A5ACFCB6-E936-4372-9998-851766AD0CB0}");
    // A scale of 10 is 100 %. The progress manager may be null.
    virtual HRESULT __stdcall StartPreview(IRWController* controller, IProvider* provider, BSTR bundlePath,
                                           BSTR formKind, BSTR definitionFile, const PreviewPageSetup* setup,
                                           BSTR* rfdFolder, int graph, short scale,
                                           ICancelDialogManager* progress, int* ok) = 0;
    virtual HRESULT __stdcall HasPreviousPage(int* exists) = 0;
    virtual HRESULT __stdcall HasNextPage(int* exists) = 0;
    virtual HRESULT __stdcall PreviousPage() = 0;
    virtual HRESULT __stdcall NextPage() = 0;
    virtual HRESULT __stdcall GoToFirstPage(int* moved) = 0;
    virtual HRESULT __stdcall GoToLastPage(int* moved) = 0;
    virtual HRESULT __stdcall GoToPage(int page, int* exists) = 0;
    virtual HRESULT __stdcall GetCurrentPage(int* page) = 0;
    // In pixels at 100 %.
    virtual HRESULT __stdcall GetPageSize(SIZE* size) = 0;
    virtual HRESULT __stdcall SetZoom(int percent) = 0;
    virtual HRESULT __stdcall SetShimen(int on) = 0;
};

// The interop library lies beside the host's executable. It exports these functions under the names
// that follow "FpKit_".
namespace interop {

inline constexpr char kLibraryName[] = "Noxel.CommonApp.Print.Interop.dll";

struct SearchBlock {
    const char* rfdFolder;
    char reserved[16];
};

// The library's place in a listing.
struct Enumeration {
    char state[516];
};

using New = void* __stdcall();
using Delete = void __stdcall(void* kit);
using FillRectColorMode = void __stdcall(void* kit, int mode);
// 1 while they give a definition's file name, which takes 41 bytes.
using GetRFDInfoListByWordFirst = int __stdcall(void* kit, const char* bundlePath, const char* keyword,
                                                const SearchBlock* search, const char* property,
                                                Enumeration* place, char* name);
using GetRFDInfoListByWordNext = int __stdcall(void* kit, Enumeration* place, char* name);

}  // namespace interop
