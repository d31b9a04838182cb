#include "host/services/ui/ui_connector.h"

#include <algorithm>

namespace services {
namespace {

// None is pure black, for which the add-in writes no colour tag.
constexpr COLORREF kInk = RGB(0x14, 0x1C, 0x26);
constexpr COLORREF kPaper = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kFrame = RGB(0xCC, 0xD6, 0xE2);
constexpr COLORREF kSheet = RGB(0xF8, 0xF9, 0xFB);
constexpr COLORREF kHeading = RGB(0xE3, 0xEB, 0xF4);
constexpr COLORREF kHeadingInk = RGB(0x24, 0x36, 0x4B);
constexpr COLORREF kStrongRule = RGB(0x55, 0x69, 0x80);
constexpr COLORREF kRule = RGB(0x84, 0x96, 0xAB);
constexpr COLORREF kFaintRule = RGB(0xBE, 0xCA, 0xD8);
constexpr COLORREF kFocus = RGB(0xFF, 0xF1, 0xB8);
constexpr COLORREF kDisabled = RGB(0xE6, 0xE6, 0xE6);
constexpr COLORREF kDisabledInk = RGB(0x78, 0x78, 0x78);
constexpr COLORREF kComputed = RGB(0xE6, 0xF5, 0xE6);
constexpr COLORREF kComputedInk = RGB(0x1B, 0x5E, 0x2B);
constexpr COLORREF kOverwritten = RGB(0xFF, 0xEA, 0xE2);
constexpr COLORREF kOverwrittenInk = RGB(0xA3, 0x2A, 0x10);

struct ColorRun {
    int firstId;
    int lastId;
    COLORREF color;
};

constexpr ColorRun kColors[] = {
    // The window: frame and fill, each with its text, and the focused cell's text and back.
    {1, 1, kFrame},
    {2, 2, kHeadingInk},
    {3, 3, kSheet},
    {4, 4, kInk},
    {5, 5, kInk},
    {6, 6, kFocus},
    // A grid: its outline, and its heading's rules, back and text.
    {7, 8, kStrongRule},
    {13, 16, kRule},
    {17, 17, kHeading},
    {18, 18, kHeadingInk},
    // A caption: double rule, vertical and horizontal rules, inner rules, back and text.
    {19, 20, kStrongRule},
    {21, 22, kRule},
    {23, 24, kFaintRule},
    {25, 25, kHeading},
    {26, 26, kHeadingInk},
    // An input cell: rules, back and text, and the back and text of every second row.
    {33, 33, kRule},
    {38, 42, kRule},
    {43, 43, kPaper},
    {44, 44, kInk},
    {49, 49, kSheet},
    {50, 50, kInk},
    // A grid's total row: rules, back and text.
    {52, 54, kRule},
    {55, 55, kHeading},
    {56, 56, kHeadingInk},
    // Back and text of a disabled, an overwritten and a computed item.
    {70, 70, kDisabled},
    {71, 71, kDisabledInk},
    {79, 79, kOverwritten},
    {80, 80, kOverwrittenInk},
    {87, 87, kComputed},
    {88, 88, kComputedInk},
    // The kit's other controls: faces, then texts and lines.
    {108, 110, kHeading},
    {111, 113, kHeadingInk},
    {114, 114, kHeading},
    {115, 115, kHeadingInk},
    {116, 119, kHeading},
    {120, 122, kHeadingInk},
    {123, 127, kRule},
};

}  // namespace

int UIConnector::GetColorSchemeName(BSTR* name) {
    if (name) *name = nullptr;
    return 0;
}

int UIConnector::GetColor(const char* /*table*/, int colorId, COLORREF* color) {
    const auto run = std::ranges::lower_bound(kColors, colorId, {}, &ColorRun::lastId);
    if (!color || run == std::end(kColors) || colorId < run->firstId) return 0;
    *color = run->color;
    return 1;
}

}  // namespace services
