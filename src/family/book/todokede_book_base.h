// The Book of a notification form: it imports the company's base information, knows which editions are on
// offer, and saves only while the current data set may be written.
#pragma once

#include <vector>

#include "family/book/zeimu_book_base.h"
#include "suite/company_services.h"

class CProgressUtil;

class BaseInfoPairList {
public:
    void Add(int formItem, int code) { pairs_.push_back({{formItem}, {code}}); }
    BaseInfoPairRange Range() const {
        return {pairs_.data(), pairs_.data() + pairs_.size(), pairs_.data() + pairs_.capacity()};
    }

private:
    std::vector<BaseInfoPair> pairs_;
};

class CTodokedeBookBase : public CZeimuBookBase {
public:
    ~CTodokedeBookBase() override { Close(); }

protected:
    bool AfterOpen() override;
    bool CanSave() override;
    bool ImportBaseInfo() override;
    virtual bool RegisterBaseInfoPairs(BaseInfoPairList& /*pairs*/) { return false; }

    // 0 until the Book has been opened.
    int CheckPastVer(int query) const { return checker_ ? checker_->CheckPastVer(query) : 0; }

private:
    bool ImportPairs(CProgressUtil* progress);

    ComPtr<IPastVersionChecker> checker_;
};
