/*
 * Works out the paper, the form's origin and its scale, and moves a composed page onto that sheet.
 * SheetForPrint derives the origin from margins and SheetForPreview from ready offsets, but both
 * share PaperSize, ScaleOf and CutToTenths so that they agree. PlaceOnSheet then applies the
 * result to whatever is on the page.
 */
#include "host/engine/page/sheet.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Serves for lengths in 0.1 mm as well as for scales in tenths.
constexpr double kTenths = 10;
constexpr double kPunchHoleMargin = 20;
constexpr Extent kA4{210, 297};

// The length and width, in 0.1 mm, count only for a paper of the user's own size.
Extent PaperSize(int code, int orientation, int length, int width) {
    const Extent upright = [&]() -> Extent {
        switch (code) {
            case DMPAPER_A3: return {297, 420};
            case DMPAPER_A5: return {148, 210};
            case DMPAPER_B4: return {257, 364};
            case DMPAPER_B5: return {182, 257};
            case DMPAPER_10X11: return {237, 279.4};
            case DMPAPER_15X11: return {363, 279.4};
            case DMPAPER_USER:
                // An own size without both lengths falls back to A4, as an unknown code does.
                return length > 0 && width > 0 ? Extent{width / kTenths, length / kTenths} : kA4;
            default: return kA4;
        }
    }();
    return orientation == DMORIENT_LANDSCAPE ? Extent{upright.height, upright.width} : upright;
}

// Zero or less means that no scale is set, and the form keeps its full size.
double ScaleOf(int tenths) { return tenths > 0 ? tenths / kTenths : 1; }

// The preview is given its offsets in whole tenths.
double CutToTenths(double mm) { return std::trunc(mm * kTenths) / kTenths; }

}  // namespace

Sheet SheetForPrint(const PrintSettings& settings, Point unprintable) {
    const PrintLayoutBlock& layout = settings.layout;
    const Extent paper =
        PaperSize(layout.paperCode, layout.orientation, layout.paperLength, layout.paperWidth);
    // The percentage is cut to whole tenths, the unit that the preview's scale comes in: 85 gives
    // 8 and so 0.8. Below 10 percent the cut leaves 0, which ScaleOf takes as full size.
    const double scale = layout.offersScale ? ScaleOf(static_cast<int>(layout.scalePercent / kTenths)) : 1;
    double left = settings.margins.horizontalMargin;
    if (settings.margins.marginMode == MarginMode::PunchHole) left = kPunchHoleMargin;
    if (settings.margins.marginMode == MarginMode::Centered) {
        // Centres the form as scaled: 190 mm at 0.8 is 152 mm, which leaves 29 mm on either side
        // of A4. A form wider than the paper gives a negative value, which the unprintable edge
        // then replaces.
        left = (paper.width - layout.formWidth / kTenths * scale) / 2;
    }
    const double top = settings.margins.verticalMargin;
    return {paper,
            {std::max(CutToTenths(left), unprintable.x), std::max(CutToTenths(top), unprintable.y)},
            scale};
}

Sheet SheetForPreview(const PreviewPageSetup& setup, int scaleInTenths, Point unprintable) {
    // Without device settings the zeroed structure leads PaperSize to A4.
    const DEVMODEA device = setup.deviceSettings ? *setup.deviceSettings : DEVMODEA{};
    // The offsets count from the unprintable edge: an edge of 4.23 mm is cut to 4.2, and an offset
    // of 158 brings the origin to 20 mm.
    return {PaperSize(device.dmPaperSize, setup.orientation, device.dmPaperLength, device.dmPaperWidth),
            {CutToTenths(unprintable.x) + setup.horizontalOffset / kTenths,
             CutToTenths(unprintable.y) + setup.verticalOffset / kTenths},
            ScaleOf(scaleInTenths)};
}

Page PlaceOnSheet(Page form, const Sheet& sheet) {
    const auto move = [&sheet](Point& point) {
        point = {sheet.origin.x + point.x * sheet.scale, sheet.origin.y + point.y * sheet.scale};
    };
    for (Rule& rule : form.rules) {
        move(rule.from);
        move(rule.to);
        // Grounds are rules too, and fill their cells only if the thickness is scaled along with
        // the ends.
        rule.thickness *= sheet.scale;
    }
    for (Ring& ring : form.rings) {
        move(ring.center);
        ring.radii = {ring.radii.width * sheet.scale, ring.radii.height * sheet.scale};
        ring.thickness *= sheet.scale;
    }
    for (TextRun& run : form.runs) {
        move(run.baseline);
        run.size *= sheet.scale;
        run.spacing *= sheet.scale;
    }
    // From here on the page is measured from the paper's corner, so placing it a second time would
    // shift and scale it again.
    form.size = sheet.paper;
    return form;
}

}  // namespace engine
