// What a form body shows: it loads the cells, keeps them placed, and paints them.
#pragma once

#include "host/kit/body/body_painter.h"

namespace kit {

class BodyView {
public:
    // Posted to the window when cells may have moved; the window then calls Settle.
    static constexpr UINT kSettleMessage = WM_USER + 1;

    // Throws layout::Error.
    BodyView(ControlSite& site, const ControlTemplate& control, HWND window);
    // The window has gone, and the site may go too.
    void Disconnect() { site_ = nullptr; }

    const std::string& Name() const { return name_; }
    int Find(const std::string& name) const { return grid_.Find(name); }
    const std::string& NameOf(int cell) const { return grid_.Cell(cell).Name(); }
    // These two load what is out of date.
    BodyCell& Cell(int cell);
    const BodyGrid& Grid();
    BodyColors& Colors() { return colors_; }
    HFONT Font() { return text_.FullFont(); }
    // Where the text of a shown cell, or a text typed into it, stands in one line, as an editor is to
    // show it.
    TextPainter::Line TextLine(int cell, std::optional<std::wstring_view> typed = std::nullopt);

    void Reload(int cell);
    void ReloadAll();
    void SetActive(int cell, bool active);
    void SetScale(int zoomPercent, HFONT font);

    // Loads nothing before anything else has, since the add-in may not be ready to answer.
    SIZE Size();
    // Tells the site when the size is no longer the one it was given.
    void Settle();

    void Invalidate(int cell);
    // Within BeginPaint, which has made everything valid again.
    void Paint(HDC dc, const RECT& area, int focusedCell);

private:
    void Displace();
    void InvalidateAll();

    ControlSite* site_;
    std::string name_;
    HWND window_;
    BodyGrid grid_;
    BodyColors colors_;
    TextPainter text_;
    bool started_ = false;
    bool placed_ = false;
    bool settling_ = false;
    SIZE reported_{};
    // What was made invalid since the last paint: one edit reloads its cell several times.
    std::vector<RECT> invalid_;
    bool allInvalid_ = false;
};

}  // namespace kit
