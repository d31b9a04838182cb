// The add-in's form bodies, read from its module and painted as the kit paints them.
#include <gmock/gmock.h>

#include <map>

#include "base/handles.h"
#include "base/variant.h"
#include "host/kit/body/body_view.h"

namespace kit {
namespace {

// Gives the captions that it holds, as the add-in gives them, and leaves every other cell blank.
class CaptionSite : public ControlSite {
public:
    int RaiseEvent(const std::string&, int, void*) override { return 0; }
    bool LoadValue(const std::string& name, bool, VARIANT* value, INPKitCell* cell) override {
        cell->SetMarkupMode(true);
        if (const auto caption = captions.find(name); caption != captions.end())
            Variant(caption->second).CopyTo(value);
        return false;
    }
    bool StoreValue(const std::string&, VARIANT*, const std::string&, int) override { return false; }
    void FocusArrived(const std::string&) override {}
    void MoveFocusOn(HWND, bool) override {}
    void ScrollIntoView(HWND, const RECT&) override {}
    void ShowContextMenu(const std::string&, POINT) override {}
    void SizeChanged() override {}

    std::map<std::string, std::string> captions;
};

int HeightOf(HFONT font) {
    LOGFONTW description{};
    GetObjectW(font, sizeof description, &description);
    return std::abs(description.lfHeight);
}

// Each text of a row that the form's editions offer stands at the size of its neighbours.
TEST(FormBodies, TheCaptionsOfForm24sRequirementsHaveTheBodysSizeAtEveryZoom) {
    const UniqueLibrary module(LoadLibraryExW(L"KvVelnir.dll", /*hFile=*/nullptr, LOAD_LIBRARY_AS_DATAFILE));
    ASSERT_TRUE(module);
    const UniqueWindow window(
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr));
    LOGFONTW dialogFont{.lfCharSet = SHIFTJIS_CHARSET, .lfFaceName = L"ＭＳ Ｐゴシック"};
    const UniqueFont font(CreateFontIndirectW(&dialogFont));
    const struct {
        const char* cell;
        int text;
    } kCaptions[] = {{"177", 31769}, {"189", 31780}, {"189", 31791}, {"248", 31799}};  // イ, ロ twice, ハ
    for (const auto& [cell, text] : kCaptions) {
        char caption[512] = "";
        ASSERT_GT(LoadStringA(module.get(), text, caption, sizeof caption), 0) << text;
        CaptionSite site;
        site.captions[cell] = caption;
        BodyView body(site, {"TODOKEDE24_BODY1", {"TODOKEDE24_TABORDER1"}, 1, 0, module.get()}, window.get());
        for (const int percent : {70, 100, 125, 150, 200}) {
            body.SetScale(percent, font.get());
            EXPECT_EQ(HeightOf(body.TextLine(body.Find(cell)).font), HeightOf(body.Font()))
                << cell << " with text " << text << " at " << percent << "%";
        }
    }
}

}  // namespace
}  // namespace kit
