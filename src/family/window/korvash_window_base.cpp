/*
 * Builds and lays out the window of a tax form: tool bars and function keys, a header over a body,
 * the background, the caption and the answer to OK. The constructor loads the common resource
 * library, which SetupKitWindow later offers to the kit. CreateInnerWindows sets hasInnerWindows_,
 * on which OnInitialUpdate and FitWindowToLayout depend, so a form must call it before the initial
 * update to be fitted. The Book and the tables of buttons and keys come from virtual methods.
 */
#include "family/window/korvash_window_base.h"

#include <algorithm>

#include "base/bstr.h"
#include "base/handles.h"
#include "family/common_strings.h"
#include "family/host_services.h"
#include "family/message_strings.h"
#include "family/window/family_traits.h"
#include "suite/commands.h"
#include "uikit/native/drawing.h"
#include "uikit/native/window_utils.h"
#include "util/text/format.h"

namespace {

// Command, first image, button text and bar label, in the common resource library.
constexpr CommandResourceEntry kCommandResources[] = {
    {Command::ZoomOut, 628, 20001, 0},
    {Command::ZoomIn, 634, 20002, 0},
    {Command::FamilyTool, 640, 20015, 0},
    {Command::DropList, 0, 0, 0},
    {Command::Family1001, 1000, 20004, 20004},
    {Command::OpenKihonJoho, 1006, 20005, 20005},
    {Command::OpenKisoData, 1012, 20006, 20006},
    {Command::Family1004, 1018, 20007, 20007},
    {Command::ImportBaseInfo, 1024, 20008, 20008},
    {Command::Preview, 655, 20009, 20009},
    {Command::Print, 616, 20010, 20010},
    {Command::Help, 610, 20011, 20011},
    {Command::Menu, 0, 0, 20012},
    {Command::FamilyKey, 0, 0, 20013},
    {Command::Overwrite, 0, 0, 20014},
    {Command::Cancel, 665, 20016, 20016},
    {Command::EditCell, 0, 0, 20017},
    {Command::OpenShinkokuSentaku, 1033, 20018, 20018},
    {Command::OpenShinkoku, 1039, 20019, 20019},
    {Command::OpenFuhyo1, 1045, 20020, 20020},
    {Command::OpenFuhyo2, 1051, 20021, 20021},
    {Command::OpenFuhyo2_2, 1057, 20022, 20022},
    {Command::OpenFuhyo4, 1063, 20023, 20023},
    {Command::OpenFuhyo5, 1069, 20024, 20024},
    {Command::OpenFuhyo5_2, 1075, 20025, 20025},
    {Command::OpenMeisai, 1081, 20026, 20026},
};

constexpr DWORD kHeaderStyle = 0x8A00000;
constexpr DWORD kBodyStyle = 0xCA30000;
// Keeps the scroll bars away from a window that has just room enough.
constexpr int kSlack = 2;

}  // namespace

CKorvashWindowBase::CKorvashWindowBase(int dialogId, HMODULE resourceModule)
    : NCWindowBase(dialogId, resourceModule) {
    SetKorvashCodeListSource(*this);
    RegisterCommandResources(kCommandResources);
    commonResource_.LoadModule();
}

HMENU CKorvashWindowBase::OnKitContextMenu() {
    UniqueMenu menu(CreateContextMenu());
    // A form without a context menu of its own still gets the zoom items, in a fresh popup.
    if (!menu) menu.reset(CreatePopupMenu());
    if (menu) AddZoomMenuItems(menu.get(), /*separatorFirst=*/true);
    // Ownership passes to the caller; without the release the menu would be destroyed on return.
    // The result is null when no menu could be made.
    return menu.release();
}

void CKorvashWindowBase::InitControls() {
    // The key table goes to both tool bars as well as to the function bar, so it is fetched once,
    // first. An empty table leaves its bar out, and a form that overrides none of the three has no
    // bars.
    const auto keys = GetFunctionKeyTable();
    if (const auto items = GetToolBarItems(); !items.empty()) SetupToolBar(items, keys);
    if (const auto items = GetRightToolBarItems(); !items.empty()) SetupRightToolBar(items, keys);
    if (!keys.empty()) SetupFunctionBar(keys);
}

void CKorvashWindowBase::OnInitialUpdate() {
    NCWindowBase::OnInitialUpdate();
    FitWindowToLayout();
    // The overwrite check box is coloured only in a form that has made its inner windows.
    if (hasInnerWindows_) GetColorTableHandler().ApplyToCheckBoxAlt(kOverwriteCheck);
}

bool CKorvashWindowBase::OnKitEraseBackground(HDC dc, std::string_view anchor, const RECT& rect) {
    const BackgroundColors colors = GetBackgroundColors();
    if (anchor == kHeaderAnchor) {
        FillSolidRect(dc, rect, colors.frame);
        return true;
    }
    if (anchor != kBodyAnchor) return NCWindowBase::OnKitEraseBackground(dc, anchor, rect);

    const auto body = InnerWindowSize(kBodyAnchor);
    // Without the size of the body nothing is drawn, and false says so.
    if (!body) return false;
    const Margins& margins = FrameMargins();
    RECT sheet = {margins.left, 0, body->cx + margins.left - margins.right, body->cy - margins.bottom};
    // The frame colour covers the whole area first and the sheet is painted over it, with its
    // raised edge last; in another order the frame would hide the sheet.
    FillSolidRect(dc, rect, colors.frame);
    FillSolidRect(dc, sheet, colors.fill);
    DrawEdge(dc, &sheet, EDGE_RAISED, BF_RECT);
    return true;
}

bool CKorvashWindowBase::OnOK() {
    // True when there is no Book or its store status is set. Otherwise the answer is false, with a
    // warning if the Book has a notice to give.
    if (!Book() || Book()->GetStoreStatus()) return true;
    StoreNotice notice;
    if (Book()->GetStoreNotice(&notice)) {
        // The notice number is an offset: 2 shows the string FirstStoreNotice + 2, so those
        // strings must keep the order of the notice numbers.
        ShowMessageById(MessageKind::Warning, CommonString::FirstStoreNotice + notice.message);
    }
    return false;
}

bool CKorvashWindowBase::ShowHelpById(int contextId) { return ShowKorvashHelp(*this, contextId); }

void CKorvashWindowBase::SetupKitWindow() {
    NCWindowBase::SetupKitWindow();
    // A kit that already has a resource module keeps it, and a modal window is left alone.
    if (Kit() && !IsModal() && !Kit()->GetResourceModule()) {
        Kit()->SetResourceModule(commonResource_.GetInstance(), /*option=*/1);
    }
}

void CKorvashWindowBase::RecordScreenUsage(int formCode) {
    // RefusedAgain stays silent, so opening one form after another in the same data set warns
    // once. The text is in the add-in's own string table, hence the module argument.
    if (LogScreenUsage(formCode) == UsageRecord::Refused)
        ShowMessageById(MessageKind::Warning, MessageString::UsageRecordNotWritten, ModuleInstance());
}

ComPtr<INPCommonSettings> CKorvashWindowBase::CreateCommonSettings() {
    return CreateComObject<INPCommonSettings>(kCommonServicesClass);
}

bool CKorvashWindowBase::CreateInnerWindows(int headerDialog, int headerWindowId, int bodyDialog,
                                            int bodyWindowId) {
    if (!Kit()) return false;
    // The order here is the order of creation: the header, a spacer without a window, then the
    // body.
    const InnerWindowSpec windows[] = {
        {headerWindowId,
         headerDialog,
         nullptr,
         {kHeaderAnchor, InnerRectKind::Window, kHeaderStyle, 0, {100, 60}}},
        {.rect = {.kind = InnerRectKind::Spacer}},
        {bodyWindowId, bodyDialog, nullptr, {kBodyAnchor, InnerRectKind::Window, kBodyStyle, 0, {100, 120}}},
    };
    // Set before the windows exist, so it stays true when one of them fails; FitWindowToLayout
    // then finds no size for the missing one and returns false.
    hasInnerWindows_ = true;
    // Stops at the first window that the kit refuses; those already made stay.
    return std::ranges::all_of(windows,
                               [this](const auto& window) { return Kit()->CreateInnerWindows(&window); });
}

bool CKorvashWindowBase::FitWindowToLayout() {
    Margins& margins = FrameMargins();
    // Done before the test below, so the top margin is removed even in a form without inner
    // windows.
    margins.top = 0;
    if (!hasInnerWindows_) return false;
    const auto header = InnerWindowSize(kHeaderAnchor);
    const auto body = InnerWindowSize(kBodyAnchor);
    if (!header || !body) return false;

    // A body of 800 by 600 with margins of 10 left, 10 right and 8 below scrolls over 820 by 608.
    const SIZE scrolled = {body->cx + margins.left + margins.right, body->cy + margins.bottom};
    const SIZE frame = GetFrameSize(GetKitHWND()).value_or(SIZE{});
    const int aboveBody = RectHeight(WindowRectOf(GetReBarPlateHWND())) + header->cy;
    // The body must fit with both scroll bars counted in. For a scrolled width of 820, a bar of 17
    // and a frame of 16, the window is 820 + 17 + 16 + 2 = 855 wide. The height adds the tool bar
    // plate and the header in the same way.
    const SIZE window = {scrolled.cx + GetSystemMetrics(SM_CXVSCROLL) + frame.cx + kSlack,
                         aboveBody + scrolled.cy + GetSystemMetrics(SM_CYHSCROLL) + frame.cy + kSlack};
    const POINT origin{};
    // Kit() needs no test here, since InnerWindowSize gives no size without it.
    Kit()->SetInnerWindowSize(Bstr(kBodyAnchor), scrolled.cx, scrolled.cy);
    return Kit()->SetWindowSize(&origin, &window);
}

void CKorvashWindowBase::UpdateCaption(int titleId, HMODULE module) {
    if (!module) module = GetResourceInstance();
    // Pattern and title come from the same module, so a module passed in needs its own
    // CaptionPattern string; without one the caption is the title alone, as it is when the return
    // status is empty or cannot be read.
    const std::string pattern = LoadModuleString(module, CommonString::CaptionPattern);
    const std::string title = LoadModuleString(module, titleId);
    const std::string status = GetReturnStatusText().value_or("");
    SetCaption(pattern.empty() || title.empty() || status.empty() ? title
                                                                  : Substitute(pattern, {status, title}));
}

std::optional<SIZE> CKorvashWindowBase::InnerWindowSize(std::string_view anchor) const {
    SIZE size{};
    if (!Kit() || !Kit()->GetInnerWindowSize(Bstr(anchor), &size)) return std::nullopt;
    return size;
}
