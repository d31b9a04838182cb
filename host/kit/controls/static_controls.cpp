#include "host/kit/controls/static_controls.h"

namespace kit {

Label::Shape Label::ShapeFor(DWORD resourceStyle) const {
    return {L"STATIC", LOWORD(resourceStyle), 0, true};
}

HRESULT Label::SetValue(int percent) {
    if (percent <= 0) return E_INVALIDARG;
    percent_ = percent;
    ApplyFont();
    return S_OK;
}

void Label::SetScale(int /*zoomPercent*/, HFONT font) {
    dialogFont_ = font;
    ApplyFont();
}

void Label::ApplyFont() {
    UniqueFont own;
    if (LOGFONTW description{};
        percent_ != 100 && GetObjectW(dialogFont_, sizeof description, &description)) {
        description.lfHeight = MulDiv(description.lfHeight, percent_, 100);
        own.reset(CreateFontIndirectW(&description));
    }
    StandardControl::SetScale(percent_, own ? own.get() : dialogFont_);
    font_ = std::move(own);
}

HRESULT Picture::SetBitmap(HBITMAP bitmap) {
    bitmap_ = bitmap;
    return Repaint();
}

void Picture::OnDrawItem(const DRAWITEMSTRUCT& item) {
    const LRESULT ground =
        SendMessageW(GetParent(item.hwndItem), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(item.hDC),
                     reinterpret_cast<LPARAM>(item.hwndItem));
    FillRect(item.hDC, &item.rcItem, reinterpret_cast<HBRUSH>(ground));
    DrawBitmapCentred(item.hDC, item.rcItem, bitmap_, /*seeThrough=*/false);
}

void DrawBitmapCentred(HDC dc, const RECT& rect, HBITMAP bitmap, bool seeThrough) {
    BITMAP info{};
    if (!GetObjectW(bitmap, sizeof info, &info)) return;
    const UniqueDC source(CreateCompatibleDC(dc));
    const auto selected = SelectScoped(source.get(), bitmap);
    const int x = rect.left + (Width(rect) - info.bmWidth) / 2;
    const int y = rect.top + (Height(rect) - info.bmHeight) / 2;
    if (seeThrough) {
        GdiTransparentBlt(dc, x, y, info.bmWidth, info.bmHeight, source.get(), 0, 0, info.bmWidth,
                          info.bmHeight, GetPixel(source.get(), 0, 0));
    } else {
        BitBlt(dc, x, y, info.bmWidth, info.bmHeight, source.get(), 0, 0, SRCCOPY);
    }
}

}  // namespace kit
