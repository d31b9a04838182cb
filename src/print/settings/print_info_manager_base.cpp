#include "print/settings/print_info_manager_base.h"

#include "print/print_texts.h"
#include "util/system/message_box.h"
#include "util/system/resource_module.h"

bool PrintInfoManagerBase::Initialize(HINSTANCE module, int titleId, int documentNameId, int bundleNameId,
                                      HWND owner, bool resetRun) {
    module_ = module;
    owner_ = owner;
    bundle_ = BuildBundlePath(module, bundleNameId);
    printers_ = std::make_unique<PrinterInfo>(owner);
    if (printers_->Count() == 0) {
        ShowError(
            "プリンタードライバーが組み込まれていないため印刷できません。\n"
            "[コントロールパネル]でプリンターを追加してください。");
        return false;
    }
    ResetSettings(titleId, documentNameId);
    return LoadFormats(resetRun);
}

bool PrintInfoManagerBase::Reset(int titleId, int documentNameId) {
    ResetSettings(titleId, documentNameId);
    return LoadFormats(/*resetRun=*/true);
}

void PrintInfoManagerBase::SetTitle(int titleId) {
    form_ = LoadTitleAndKeyword(module_, titleId);
    documentName_ = form_.title;
}

void PrintInfoManagerBase::ShowError(const std::string& text) const {
    DisplayMessageBox(owner_, kPrintCaption, text.c_str(), MB_OK, MB_ICONERROR);
}

void PrintInfoManagerBase::ResetSettings(int titleId, int documentNameId) {
    SetTitle(titleId);
    if (documentNameId != titleId) documentName_ = LoadModuleString(module_, documentNameId);
    settings_ = {};
    formats_.clear();
}
