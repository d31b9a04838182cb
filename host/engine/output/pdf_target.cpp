#include "host/engine/output/pdf_target.h"

#include <algorithm>

#include "base/bstr.h"
#include "host/common/monitor.h"

#include <commdlg.h>

namespace engine {

std::wstring ChoosePdfFile(HWND owner, const std::string& documentName) {
    if (const auto monitor = FindMonitor()) return ToWide(monitor->ChoosePdfFile());

    // The dialog refuses to open with a name that no file can have, and one title has slashes.
    std::wstring path = ToWide(documentName) + L".pdf";
    std::ranges::replace_if(
        path,
        [](wchar_t unit) { return std::wstring_view(L"\\/:*?\"<>|").find(unit) != std::wstring_view::npos; },
        L'_');
    path.resize(MAX_PATH);
    OPENFILENAMEW dialog{
        .lStructSize = sizeof(OPENFILENAMEW),
        .hwndOwner = owner,
        .lpstrFilter = L"PDFファイル (*.pdf)\0*.pdf\0",
        .lpstrFile = path.data(),
        .nMaxFile = MAX_PATH,
        .lpstrTitle = L"PDFファイルの作成",
        .Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
        .lpstrDefExt = L"pdf"};
    return GetSaveFileNameW(&dialog) ? path.c_str() : L"";
}

}  // namespace engine
