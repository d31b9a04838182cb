/*
 * Computes where the test cross falls in device pixels and prints it as a one-page job.
 * PlaceTestMark does the arithmetic on plain numbers, without a printer; PrintTestMark collects
 * those numbers from the device context and draws the two lines.
 */
#include "print/dialogs/alignment/test_mark.h"

#include <algorithm>
#include <cmath>

#include "base/handles.h"
#include "print/dialogs/margins.h"

namespace {

// In 0.1 mm.
constexpr int kArmLength = 100;
constexpr int kArmLead = 20;

// For example, 150 tenths on an area 200 mm and 4000 pixels wide are 150 * 4000 / (200 * 10) = 300
// pixels.
double ToPixels(double tenths, LONG mm, LONG pixels) { return tenths * pixels / (mm * kTenthsPerMm); }

bool DrawLine(HDC dc, POINT from, POINT to) {
    return MoveToEx(dc, from.x, from.y, /*lppt=*/nullptr) && LineTo(dc, to.x, to.y);
}

}  // namespace

std::optional<TestMark> PlaceTestMark(const PrintableArea& area, double horizontalMargin,
                                      double verticalMargin) {
    // The sizes in mm are divisors further down, so zero must not get past this point.
    if (std::min({area.mm.cx, area.mm.cy, area.pixels.cx, area.pixels.cy}) <= 0) return std::nullopt;
    const auto across = [&area](double tenths) { return ToPixels(tenths, area.mm.cx, area.pixels.cx); };
    const auto down = [&area](double tenths) { return ToPixels(tenths, area.mm.cy, area.pixels.cy); };
    // Margins count from the edge of the paper, but device coordinates start at the printable
    // area. With a margin of 15 mm and an offset of 42, the mark lies 150 - 42 = 108 tenths into
    // the area.
    const double x = across(horizontalMargin * kTenthsPerMm - area.offset.x);
    const double y = down(verticalMargin * kTenthsPerMm - area.offset.y);
    const double left = x - down(kArmLead);
    const double top = y - down(kArmLead);
    // An arm that would start outside the printable area loses that part.
    return TestMark{
        {TruncateSetting(x), TruncateSetting(y)},
        {std::max(0, TruncateSetting(left)), std::max(0, TruncateSetting(top)),
         TruncateSetting(left + std::trunc(across(kArmLength))),
         TruncateSetting(top + std::trunc(down(kArmLength)))},
    };
}

bool PrintTestMark(const PrinterInfo& printers, double horizontalMargin, double verticalMargin) {
    DeviceSettingsBuffer settings = printers.CopyDeviceSettings();
    if (!settings) return false;
    // Changes only the local buffer, so that one sheet comes out whatever number of copies is set.
    settings.Get()->dmCopies = 1;
    const UniqueDC context(CreateDCA(printers.GetCurrentDriverName().c_str(),
                                     printers.GetCurrentPrinterName().c_str(),
                                     printers.GetCurrentPortName().c_str(), settings.Get()));
    const HDC dc = context.get();
    if (!dc) return false;

    const PrintableArea area{printers.GetPhysicalOffsets().value_or(POINT{}),
                             {GetDeviceCaps(dc, HORZSIZE), GetDeviceCaps(dc, VERTSIZE)},
                             {GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)}};
    const auto mark = PlaceTestMark(area, horizontalMargin, verticalMargin);
    const DOCINFOA document{.cbSize = sizeof document, .lpszDocName = "テスト印字"};
    // The mark is tested before StartDocA, so an unusable area does not leave a started job
    // behind.
    if (!mark || StartDocA(dc, &document) <= 0) return false;

    const auto& [center, arms] = *mark;
    if (StartPage(dc) > 0 && DrawLine(dc, {arms.left, center.y}, {arms.right, center.y}) &&
        DrawLine(dc, {center.x, arms.top}, {center.x, arms.bottom}) && EndPage(dc) > 0) {
        return EndDoc(dc) > 0;
    }
    // Reached when a page or line call fails after the document was started; the job is dropped
    // instead of being left open.
    AbortDoc(dc);
    return false;
}
