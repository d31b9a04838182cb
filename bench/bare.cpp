#include "bench/bare.h"

#include <winspool.h>

#include <cmath>
#include <map>

namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kPointsPerInch = 72;

UniqueFont MakeFont(int height, const char* face) {
    LOGFONTA font{.lfHeight = -height, .lfCharSet = SHIFTJIS_CHARSET};
    lstrcpynA(font.lfFaceName, face, LF_FACESIZE);
    return UniqueFont(CreateFontIndirectA(&font));
}

void PaintCells(HDC dc, int count) {
    constexpr int kColumns = 12, kWidth = 80, kHeight = 25, kPad = 4;
    constexpr std::string_view kText = "課税期間";
    static const UniqueFont font = MakeFont(12, "ＭＳ Ｐゴシック");
    const auto selection = SelectScoped(dc, font.get());
    for (int i = 0; i < count; ++i) {
        const int x = i % kColumns * kWidth, y = i / kColumns * kHeight;
        Rectangle(dc, x, y, x + kWidth + 1, y + kHeight + 1);
        TextOutA(dc, x + kPad, y + kPad, kText.data(), kText.size());
    }
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
    PAINTSTRUCT paint;
    PaintCells(BeginPaint(window, &paint), GetWindowLongPtrA(window, GWLP_USERDATA));
    EndPaint(window, &paint);
    return 0;
}

}  // namespace

UniqueWindow OpenBareWindow(HWND parent, int cellCount) {
    static const WNDCLASSA bareClass{.lpfnWndProc = WindowProc,
                                     .hbrBackground = GetSysColorBrush(COLOR_WINDOW),
                                     .lpszClassName = "KvBare"};
    [[maybe_unused]] static const ATOM registered = RegisterClassA(&bareClass);
    RECT area;
    GetClientRect(parent, &area);
    UniqueWindow window(CreateWindowA(bareClass.lpszClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, area.right,
                                      area.bottom, parent, nullptr, nullptr, nullptr));
    SetWindowLongPtrA(window.get(), GWLP_USERDATA, cellCount);
    return window;
}

bool PrintBare(const PdfPage& page) {
    char printer[MAX_PATH];
    DWORD length = sizeof printer;
    if (!GetDefaultPrinterA(printer, &length)) return false;
    std::map<std::pair<int, bool>, UniqueFont> fonts;
    const UniqueDC context(CreateDCA(/*pwszDriver=*/nullptr, printer, /*pszPort=*/nullptr, /*pdm=*/nullptr));
    const HDC dc = context.get();
    const DOCINFOA document{.cbSize = sizeof document, .lpszDocName = "bare"};
    if (!dc || StartDocA(dc, &document) <= 0 || StartPage(dc) <= 0) return false;

    const int resolution = GetDeviceCaps(dc, LOGPIXELSY);
    const auto dots = [resolution](double mm) { return std::lround(mm * resolution / kMmPerInch); };
    for (const PdfRule& rule : page.rules) {
        PatBlt(dc, dots(rule.left), dots(rule.top), dots(rule.width), dots(rule.height), BLACKNESS);
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_BASELINE);
    for (const PdfRun& run : page.runs) {
        const int height = std::lround(run.size * resolution / kPointsPerInch);
        UniqueFont& font = fonts[{height, run.isValue}];
        if (!font) font = MakeFont(height, run.isValue ? "IPAGothic" : "IPAMincho");
        SelectObject(dc, font.get());
        TextOutA(dc, dots(run.x), dots(run.y), run.text.data(), run.text.size());
    }
    return EndPage(dc) > 0 && EndDoc(dc) > 0;
}
