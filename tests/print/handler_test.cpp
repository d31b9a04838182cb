#include <gtest/gtest.h>

#include "tests/print/fake_handler.h"

namespace {

constexpr int kField = FakeHandler::kField;

class PrintHandler : public testing::Test {
protected:
    PrintHandler() {
        handler_->SetPrintSettings(&settings_);
        EXPECT_TRUE(handler_->Initialize());
        provider_ = ComPtr(handler_->GetProvider());
        controller_ = ComPtr(handler_->GetRWController());
    }

    // Nothing when the provider reports a failure.
    std::optional<std::string> Text(int field) {
        std::string buffer = "untouched";
        buffer.resize(kFieldTextCapacity + 1);
        buffer.back() = '#';
        const bool read = provider_->GetFieldText(field, buffer.data(), 0, 0, 0);
        EXPECT_EQ(buffer.back(), '#') << "written past the buffer";
        return read ? std::optional<std::string>(buffer.c_str()) : std::nullopt;
    }

    int FittedSize(int field, int length, std::int16_t offeredSize) {
        handler_->book->values[field] = Variant(std::string(length, 'x'));
        ItemAttributes attributes{.fontSize = offeredSize};
        controller_->AdjustItem(field, &attributes);
        return attributes.fontSize;
    }

    PrintSettings settings_{};
    ComPtr<FakeHandler> handler_ = MakeCom<FakeHandler>();
    ComPtr<IProvider> provider_;
    ComPtr<IRWController> controller_;
};

TEST_F(PrintHandler, CopiesOnlyTheTextsOfBoundFields) {
    EXPECT_EQ(Text(kField), std::nullopt) << "the PrintBook has no such item";
    handler_->book->values[kField] = Variant(12);
    EXPECT_EQ(Text(kField), "untouched");
    handler_->book->values[kField] = Variant("表町");
    EXPECT_EQ(Text(kField), "表町");
    EXPECT_EQ(Text(kField + 1), "untouched");
    handler_->Terminate();
    EXPECT_EQ(Text(kField), std::nullopt);
}

TEST_F(PrintHandler, CutsALongTextAtACharacterWithinTheEnginesBuffer) {
    std::string text;
    while (text.size() < 2 * kFieldTextCapacity) text += "表";
    handler_->book->values[kField] = Variant(text);
    EXPECT_EQ(Text(kField), text.substr(0, kFieldTextCapacity - 2));
}

TEST_F(PrintHandler, ShrinksTheFontInProportionToTheExcess) {
    const struct {
        int field;
        int length;
        std::int16_t size;
        int expected;
    } cases[] = {
        {kField, 52, 100, 100},
        {kField, 104, 100, 50},
        {kField, 105, 100, 49},
        {kField, 85, 85, 52},
        {FakeHandler::kEngineItem, 104, 100, 100},
        {kField + 1, 104, 100, 100},
    };
    for (const auto& row : cases) {
        provider_->BeginDocument();
        EXPECT_EQ(FittedSize(row.field, row.length, row.size), row.expected)
            << row.field << " " << row.length;
    }
}

TEST_F(PrintHandler, FitsFromTheSizeFirstSeenInTheDocument) {
    EXPECT_EQ(FittedSize(kField, 104, 100), 50);
    EXPECT_EQ(FittedSize(kField, 104, 50), 50);
    EXPECT_EQ(FittedSize(kField, 52, 50), 100);
    provider_->BeginDocument();
    EXPECT_EQ(FittedSize(kField, 52, 80), 80);
}

TEST_F(PrintHandler, AsksForAPageNumberInTheChosenStyle) {
    PageInfo info{};
    settings_.layout.printPageNumbers = 1;
    controller_->GetPageInfo(&info);
    EXPECT_EQ(int{info.pageNumber.kind}, kPageNumberItemKind);
    EXPECT_STREQ(info.pageNumber.text, "$$$$$$ 頁");
    settings_.layout.pageNumberStyle = 1;
    controller_->GetPageInfo(&info);
    EXPECT_STREQ(info.pageNumber.text, "$$$$$$ ページ");
    settings_.layout.printPageNumbers = 0;
    controller_->GetPageInfo(&info);
    EXPECT_EQ(int{info.pageNumber.kind}, 0);
}

TEST_F(PrintHandler, CallBacksThatOutliveTheHandlerAnswerNothing) {
    handler_->book->values[kField] = Variant("x");
    handler_.Reset();
    EXPECT_EQ(ModuleLockCount(), 0);
    EXPECT_FALSE(provider_->IsReady());
    EXPECT_FALSE(provider_->BeginDocument());
    EXPECT_EQ(Text(kField), std::nullopt);
    ItemAttributes attributes{};
    EXPECT_FALSE(controller_->AdjustItem(kField, &attributes));
}

}  // namespace
