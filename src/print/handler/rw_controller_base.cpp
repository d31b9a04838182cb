#include "print/handler/rw_controller_base.h"

#include <cstdio>

#include "base/guard.h"
#include "print/handler/print_handler_base.h"

int RWControllerBase::GetPageInfo(PageInfo* info) {
    if (!info) return 0;
    info->filled = 1;
    info->pageValue = 0;
    const PrintSettings* settings = handler_ ? handler_->Settings() : nullptr;
    if (!settings || settings->layout.printPageNumbers != 1) {
        info->pageNumber.kind = 0;
        return 1;
    }
    info->pageNumber = {.kind = kPageNumberItemKind};
    std::snprintf(info->pageNumber.text, sizeof info->pageNumber.text, "%s %s", kPageNumberPlaceHolder,
                  settings->layout.pageNumberStyle == 0 ? "頁" : "ページ");
    return 1;
}

int RWControllerBase::AdjustItem(int itemId, ItemAttributes* attributes) {
    return Guard([&] { return handler_ && attributes && handler_->AdjustFontSizes(itemId, *attributes); });
}
