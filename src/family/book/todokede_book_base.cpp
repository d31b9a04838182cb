/*
 * Fills in steps that CZeimuBookBase leaves to its forms. Open ends in AfterOpen, which fails
 * without a version checker, and ImportAndSave calls ImportBaseInfo. That runs ImportPairs under a
 * progress window, or directly with null progress, which counts as never cancelled.
 */
#include "family/book/todokede_book_base.h"

#include "base/guard.h"
#include "family/host_services.h"
#include "util/progress_util.h"

namespace {

constexpr int kImportSteps = 2;

// False when the user has cancelled.
bool Advance(CProgressUtil* progress) {
    if (!progress) return true;
    progress->Step(/*force=*/true);
    return !progress->IsCancelled();
}

}  // namespace

bool CTodokedeBookBase::AfterOpen() {
    checker_ = CreateComObject<IPastVersionChecker>(kTaxDataServiceClass);
    return static_cast<bool>(checker_);
}

bool CTodokedeBookBase::CanSave() { return CanWriteCurrentDataSet(); }

bool CTodokedeBookBase::ImportBaseInfo() {
    CProgressUtil progress;
    progress.Create();
    if (!progress.HasWindow()) return ImportPairs(nullptr);

    struct Import {
        static int __stdcall Run(void* context) {
            const auto* import = static_cast<Import*>(context);
            // An exception must not unwind through the progress window's callback; here it becomes
            // 0, a failed import.
            return Guard([&] { return import->book->ImportPairs(import->progress); });
        }
        CTodokedeBookBase* book;
        CProgressUtil* progress;
    } import{this, &progress};

    progress.SetStepCount(kImportSteps);
    const bool imported = progress.Run(Import::Run, &import);
    progress.EndRange();
    return imported;
}

bool CTodokedeBookBase::ImportPairs(CProgressUtil* progress) {
    BaseInfoPairList pairs;
    if (!Store() || !RegisterBaseInfoPairs(pairs) || !Advance(progress)) return false;
    // The range points into the list's own memory, so nothing may be added to pairs while it is in
    // use.
    const BaseInfoPairRange range = pairs.Range();
    // A cancel noticed after the store has imported still answers false, so ImportAndSave then
    // neither notifies nor saves.
    return Store()->ImportBaseInfo(&range, /*overwrite=*/1) && Advance(progress);
}
