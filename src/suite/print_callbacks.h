// What the print engine asks of the program whose form it prints.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/guid.h"

// The size of the buffer that IProvider::GetFieldText fills, with its terminator.
inline constexpr std::size_t kFieldTextCapacity = 512;

// For each page the engine calls BeginDocument and SelectLayout; then GetElementVariant for each element
// that has variants, and GetFieldText and IRWController::AdjustItem for each field.
struct IProvider : IUnknown {
    static constexpr IID kIid = Guid("{D076706A-E992-46B0-8EC9-38DA60217B22}");
    virtual int __stdcall IsReady() = 0;
    virtual int __stdcall BeginDocument() = 0;
    virtual void __stdcall ProviderCall5() = 0;
    virtual int __stdcall ProviderCall6(int a1, int a2, int a3) = 0;
    virtual void __stdcall ProviderCall7(int a1, int a2) = 0;
    virtual int __stdcall ProviderCall8() = 0;
    virtual int __stdcall ProviderCall9(int a1, int a2, int a3) = 0;
    virtual void __stdcall ProviderCall10(int a1, int a2, int a3) = 0;
    virtual void __stdcall ProviderCall11(int a1) = 0;
    virtual void __stdcall ProviderCall12(int a1) = 0;
    virtual int __stdcall ProviderCall13(int a1, int a2) = 0;
    virtual int __stdcall ProviderCall14(int a1, int a2, int a3) = 0;
    // The engine passes an empty text; 0 means that the value could not be read.
    virtual int __stdcall GetFieldText(int fieldId, char* text, int a3, int a4, int a5) = 0;
    virtual int __stdcall GetFieldTextEx(int fieldId, char* text, int a3, int a4, int a5, int a6) = 0;
    virtual void __stdcall ProviderCall17(int a1, int a2, int a3) = 0;
    virtual void __stdcall ProviderCall18(int a1, int a2) = 0;
    virtual void __stdcall ProviderCall19(int a1, int a2, int a3, int a4) = 0;
    virtual void __stdcall ProviderCall20(int a1, int a2, int a3, int a4) = 0;
    virtual int __stdcall ProviderCall21(int a1, int a2, int a3, int a4) = 0;
    virtual int __stdcall ProviderCall22(int a1, int a2, int a3, int a4) = 0;
    virtual int __stdcall ProviderCall23(int a1, int a2, int a3, int a4, int a5) = 0;
    virtual int __stdcall ProviderCall24(int a1, int a2, int a3, int a4) = 0;
    // The element to use instead; 0 for the one laid out.
    virtual int __stdcall GetElementVariant(int elementId, int a2, int a3, int a4) = 0;
    // The template; 0 when the form has only one.
    virtual int __stdcall SelectLayout(int a1) = 0;
};

inline constexpr int kPageNumberItemKind = 1003;
// The engine puts the page number in place of these.
inline constexpr char kPageNumberPlaceHolder[] = "$$$$$$";

#pragma pack(push, 1)
struct ItemAttributes {
    char reserved[33];
    std::int16_t fontSize;  // in 0.1 point
};

struct PageNumberItem {
    std::int32_t kind;  // 0 prints no page number
    char text[32];
};

struct PageInfo {
    char reserved1[8];
    PageNumberItem pageNumber;
    char reserved2[4];
    std::int32_t pageValue;
    char reserved3[48];
    std::int32_t filled;
};

// Offsets are in 0.1 mm from the corner of the printable area. What it points to stays the caller's.
struct PreviewPageSetup {
    const char* formatKey;
    std::int32_t firstPage;
    std::int32_t lastPage;
    std::int32_t firstPageNumber;
    std::int32_t horizontalOffset;
    std::int32_t verticalOffset;
    const char* printer;  // "device,driver,port", or the name alone
    std::int16_t orientation;
    std::int32_t color;
    std::int32_t previewFlagA;
    const DEVMODEA* deviceSettings;
    std::int32_t deviceSettingsSize;
    std::int32_t allPages;
    std::int32_t horizontalPercent;
    std::int32_t verticalPercent;
    std::int32_t previewFlagB;
};
#pragma pack(pop)
static_assert(offsetof(ItemAttributes, fontSize) == 33);
static_assert(offsetof(PageInfo, pageNumber.text) == 12 && offsetof(PageInfo, pageValue) == 48 &&
              offsetof(PageInfo, filled) == 100);
static_assert(sizeof(PreviewPageSetup) == 62 && offsetof(PreviewPageSetup, deviceSettings) == 38);

struct IRWController : IUnknown {
    static constexpr IID kIid = Guid("{07C5C481-4873-46F2-86F9-25D9D9112126}");
    virtual int __stdcall RWControllerCall3() = 0;
    virtual int __stdcall GetPageInfo(PageInfo* info) = 0;
    virtual void __stdcall RWControllerCall5() = 0;
    virtual int __stdcall RWControllerCall6(int a1, int a2) = 0;
    virtual void __stdcall RWControllerCall7(int a1, int a2) = 0;
    virtual int __stdcall RWControllerCall8(int a1) = 0;
    virtual int __stdcall RWControllerCall9(int a1, int a2) = 0;
    virtual int __stdcall RWControllerCall10(int a1, int a2, int a3) = 0;
    virtual void __stdcall RWControllerCall11(int a1, int* target, int value) = 0;
    virtual void __stdcall RWControllerCall12(int a1, int a2, int a3) = 0;
    virtual void __stdcall RWControllerCall13(int a1) = 0;
    virtual void __stdcall RWControllerCall14(int a1) = 0;
    virtual int __stdcall RWControllerCall15(int a1, int a2, int a3) = 0;
    virtual int __stdcall RWControllerCall16(int a1) = 0;
    virtual int __stdcall RWControllerCall17(int a1, int a2) = 0;
    virtual void __stdcall RWControllerCall18(int a1) = 0;
    virtual void __stdcall RWControllerCall19(int a1) = 0;
    virtual int __stdcall AdjustItem(int itemId, ItemAttributes* attributes) = 0;
};

// The progress window and the messages of one print or preview run.
struct ICancelDialogManager : IUnknown {
    static constexpr IID kIid = Guid("{7F89245A-7501-4057-A956-467B02D23E43}");
    virtual int __stdcall BeginPrintProgress(int value) = 0;
    virtual int __stdcall BeginPreviewProgress(int value) = 0;
    virtual int __stdcall IsCancelled() = 0;
    virtual int __stdcall IsCancelRequested() = 0;
    virtual ABORTPROC __stdcall GetAbortProc() = 0;
    virtual void __stdcall UpdateProgress(int a1, int a2, int page, int cancelEnabled) = 0;
    virtual HWND __stdcall GetDialogWindow() = 0;
    virtual void __stdcall ShowNothingToPrint() = 0;
    virtual void __stdcall Reserved11(int, int) {}
    virtual void __stdcall ShowPrintError() = 0;
    virtual void __stdcall ShowNothingOnPage() = 0;
    virtual void __stdcall EnsurePreviewDialog() = 0;
    virtual void __stdcall EndProgress() = 0;
    // The progress window's cancel button: asks the user, and on Yes cancels the run.
    virtual void __stdcall ConfirmCancel() = 0;
    // The name for the spooler; it stays the manager's.
    virtual const char* __stdcall GetDocumentName() = 0;
};

// The entry of the printer list that stands for a PDF file. The name ends in a blank.
inline constexpr char kPdfPrinterName[] = "PDFファイルの作成 ";

// The printer chosen for a run. It outlives the run; the texts stay its own.
struct IPrinterList {
    virtual const char* __stdcall CurrentDevice() = 0;
    virtual const char* __stdcall CurrentDriver() = 0;
    virtual const char* __stdcall CurrentPort() = 0;
    // The driver's settings with the run's paper, copies and colour applied; null when they cannot be
    // had. They last until the next call.
    virtual const DEVMODEA* __stdcall CurrentDeviceSettings() = 0;

protected:
    ~IPrinterList() = default;
};
