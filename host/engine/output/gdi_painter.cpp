/*
 * Paints a page in three passes, rules, rings and then text, so that later ones lie on top.
 * Positions stay in millimetres until ToDevice rounds them to pixels. Brushes live for one
 * PaintPage call, while fonts are shared between calls. The first refusal by the device ends the
 * painting.
 */
#include "host/engine/output/gdi_painter.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/bstr.h"
#include "base/handles.h"
#include "host/engine/page/text_setting.h"

namespace engine {
namespace {

// The height is in device pixels, so a printer and a window get separate entries for the same text
// size.
std::map<std::pair<Face, long>, UniqueFont> fonts;

// The callback stops at the first font with 0, and the enumeration gives that value back, so 0
// means that the name exists.
bool IsInstalled(const wchar_t* name) {
    const auto stop = [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM) __stdcall { return 0; };
    return EnumFontFamiliesW(WindowDC(nullptr), name, stop, /*lParam=*/0) == 0;
}

// Under Wine the usual names all give a Gothic.
const wchar_t* FontName(Face face) {
    static const wchar_t* const mincho = IsInstalled(L"IPAMincho") ? L"IPAMincho" : L"ＭＳ 明朝";
    static const wchar_t* const gothic = IsInstalled(L"IPAGothic") ? L"IPAGothic" : L"ＭＳ ゴシック";
    return face == Face::Mincho ? mincho : gothic;
}

HFONT FontFor(Face face, long height) {
    UniqueFont& font = fonts[{face, height}];
    if (!font) {
        // A negative height sets the size of the characters themselves, without the internal
        // leading that a positive one would include.
        LOGFONTW description{.lfHeight = -height,
                             .lfCharSet = SHIFTJIS_CHARSET,
                             .lfOutPrecision = OUT_TT_PRECIS,
                             .lfQuality = ANTIALIASED_QUALITY};
        lstrcpynW(description.lfFaceName, FontName(face), LF_FACESIZE);
        font.reset(CreateFontIndirectW(&description));
    }
    return font.get();
}

// With the corner at -50 and 12 pixels per mm, a point at 10 mm lands on pixel 70.
POINT ToDevice(Point point, const DeviceMapping& mapping) {
    return {mapping.paperCorner.x + std::lround(point.x * mapping.pixelsPerMm.x),
            mapping.paperCorner.y + std::lround(point.y * mapping.pixelsPerMm.y)};
}

// A filled rectangle has exact ends and thickness on every device, which a wide pen has not.
bool PaintRule(HDC dc, const Rule& rule, const DeviceMapping& mapping) {
    const POINT from = ToDevice(rule.from, mapping);
    const POINT to = ToDevice(rule.to, mapping);
    const long width = std::max(1L, std::lround(rule.thickness * mapping.pixelsPerMm.x));
    const long height = std::max(1L, std::lround(rule.thickness * mapping.pixelsPerMm.y));
    // The rule reaches half its thickness beyond both ends. From x 100 to 200 with 3 pixels it
    // starts at 99 and is 103 wide. PATCOPY fills with the selected brush, which the caller must
    // have set.
    return PatBlt(dc, from.x - width / 2, from.y - height / 2, to.x - from.x + width, to.y - from.y + height,
                  PATCOPY);
}

bool PaintRing(HDC dc, const Ring& ring, const DeviceMapping& mapping) {
    const UniquePen pen(
        CreatePen(PS_SOLID, std::lround(ring.thickness * mapping.pixelsPerMm.x), /*color=*/0));
    const auto penSelection = SelectScoped(dc, pen.get());
    // Without a brush the ellipse leaves what lies inside the ring as it is.
    const auto brushSelection = SelectScoped(dc, GetStockObject(NULL_BRUSH));
    const POINT from =
        ToDevice({ring.center.x - ring.radii.width, ring.center.y - ring.radii.height}, mapping);
    const POINT to = ToDevice({ring.center.x + ring.radii.width, ring.center.y + ring.radii.height}, mapping);
    return Ellipse(dc, from.x, from.y, to.x, to.y);
}

// Each advance leads from the rounded position already reached to the next exact one, so rounding
// errors do not add up. Characters 10.4 pixels wide, starting at 0, end at 10, 21 and 31 and get
// the advances 10, 11 and 10.
bool PaintRun(HDC dc, const TextRun& run, const DeviceMapping& mapping) {
    const POINT start = ToDevice(run.baseline, mapping);
    std::vector<INT> advances;
    Point pen = run.baseline;
    long reached = start.x;
    for (const std::string_view character : Characters(run.text)) {
        pen.x += TextWidth(character, run.size) + run.spacing;
        advances.push_back(ToDevice(pen, mapping).x - reached);
        reached += advances.back();
    }
    const std::wstring text = ToWide(run.text);
    // ExtTextOutW reads one advance for each UTF-16 unit, so the list must be as long as the text.
    advances.resize(text.size());
    return ExtTextOutW(dc, start.x, start.y, /*options=*/0, /*lprect=*/nullptr, text.data(), text.size(),
                       advances.data());
}

}  // namespace

bool PaintPage(HDC dc, const Page& page, const DeviceMapping& mapping) {
    // Declared before the restore, so that the brushes are deleted after the device context has
    // let go of them.
    std::map<COLORREF, UniqueBrush> brushes;
    const ScopeExit restore([dc, state = SaveDC(dc)] { RestoreDC(dc, state); });
    HBRUSH brush = nullptr;
    for (const Rule& rule : page.rules) {
        UniqueBrush& wanted = brushes[rule.color];
        if (!wanted) wanted.reset(CreateSolidBrush(rule.color));
        if (wanted.get() != brush) SelectObject(dc, brush = wanted.get());
        if (!PaintRule(dc, rule, mapping)) return false;
    }
    for (const Ring& ring : page.rings) {
        if (!PaintRing(dc, ring, mapping)) return false;
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    HFONT selected = nullptr;
    for (const TextRun& run : page.runs) {
        // A height of 0 would make GDI choose a default size, so a tiny run keeps at least 1
        // pixel.
        const HFONT font = FontFor(run.face, std::max(1L, std::lround(run.size * mapping.pixelsPerMm.y)));
        if (font != selected) SelectObject(dc, selected = font);
        if (run.color != GetTextColor(dc)) SetTextColor(dc, run.color);
        if (!font || !PaintRun(dc, run, mapping)) return false;
    }
    return true;
}

// PaintPage restores its device context before it returns, so between pages none of these fonts is
// still selected by it.
void ReleaseFonts() { fonts.clear(); }

}  // namespace engine
