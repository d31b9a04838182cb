/*
 * Runs a tabbed dialog modally and drives it with keys from inside its own message loop. Run
 * builds the two pages when the dialog notes "init", then hands the steps over to be executed once
 * the dialog is up. It returns the result of the dialog, or -1 if the steps left it open. Checks
 * on the dialog therefore stand inside the steps, and those on its result and aftermath follow the
 * call.
 */
#include "tests/kit/window/test_window.h"
#include "util/date.h"

namespace {

using testing::ElementsAre;

class ModalDialog : public testing::Test {
protected:
    int Run(std::function<void()> steps) {
        // Note has already logged "init" when this handler runs, so clearing the log at its end
        // removes that line together with any that building the pages caused.
        window.on["init"] = [this] {
            const int pages[] = {dialog::kRangePage, dialog::kTextPage};
            window.form->CreateItems(2, pages, pages, nullptr, Bstr("Tabs"), nullptr);
            for (const char* title : {"範囲", "項目"})
                window.Control<INPKitTabControl>("Tabs")->AddTab(Bstr(title), nullptr);
            window.form->FinishItems(Bstr("Tabs"), 1);
            window.form->SetFocusItem(dialog::kRangePage);
            window.Control<INPKitRadioButton>("All")->Check();
            window.log.clear();
        };
        return window.RunModal(*host, std::move(steps));
    }
    std::string Focused() { return window.Driver()->FocusedName(); }

    const ComPtr<TestFrame> host = MakeCom<TestFrame>();
    TestWindow window{dialog::kTabs};
};

TEST_F(ModalDialog, EnterConfirmsOnceTheWindowAgrees) {
    EXPECT_EQ(Run([&] {
                  // A handler that ends the dialog itself must not have the window asked twice.
                  window.on["click Ok"] = [&] { window.form->EndDialog(DialogResult::Ok); };
                  window.acceptsOk = false;
                  window.Press(VK_RETURN);
                  // This is possible because the steps are not themselves an entry of on. A
                  // handler that cleared the map would destroy the function it is running in.
                  window.on.clear();
                  window.acceptsOk = true;
                  window.Press(VK_RETURN);
              }),
              DialogResult::Ok);
    EXPECT_THAT(window.log, ElementsAre("click Ok", "ok", "click Ok", "ok"));
    EXPECT_EQ(window.references, 0);
}

TEST_F(ModalDialog, EscapeCancelsOnlyTheInnermostDialog) {
    const int result = Run([&] {
        window.Driver()->Focus("Margin");
        TestWindow inner(dialog::kTextPage);
        EXPECT_EQ(inner.RunModal(*host,
                                 [&] {
                                     EXPECT_FALSE(IsWindowEnabled(window.Handle()));
                                     inner.Press(VK_ESCAPE);
                                 }),
                  DialogResult::Cancel);
        // The frame stays disabled after the inner dialog has ended, because the outer one is
        // still modal. It is enabled again once Run returns.
        EXPECT_FALSE(IsWindowEnabled(host->GetFrameWindow()));
        EXPECT_EQ(Focused(), "Margin");
    });
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(IsWindowEnabled(host->GetFrameWindow()));
}

TEST_F(ModalDialog, KeysReachTheControlsOfTheShownPage) {
    Run([&] {
        // The two radio buttons form one stop: Tab reaches All, the checked one, and goes on to
        // Margin without stopping at Some.
        for (const char* name : {"All", "Margin", "Ok", "Cancel", "Tabs"}) {
            window.Press(VK_TAB);
            EXPECT_EQ(Focused(), name);
        }
        window.Press('S', WM_SYSKEYDOWN);
        EXPECT_EQ(window.Read("All") + window.Read("Some"), "01");
        // Down on the last button of the group wraps round to the first, so the pair reads "01"
        // before and "10" after.
        window.Press(VK_DOWN);
        EXPECT_EQ(window.Read("All") + window.Read("Some"), "10");
        window.Press('M', WM_SYSKEYDOWN);
        window.Type(L"12");
        // Changing the page takes the focus from Margin, so its text is stored before page 504 is
        // hidden and 505 is shown.
        window.Driver()->Pick("Tabs", 1);
        EXPECT_EQ(window.Read("Margin"), "(hidden)");
        EXPECT_THAT(window.log,
                    ElementsAre("click Some", "click All", "store Margin=12", "hide 504", "show 505"));
    });
}

TEST_F(ModalDialog, ANumberKeepsItsDecimalsAndStepsWithinItsRange) {
    Run([&] {
        const auto margin = window.Control<INPKitNumberEdit>("Margin");
        margin->SetSteps(0.1, 0.5);
        margin->SetRange(4.3, 999.9);
        margin->SetValue(4.5);
        margin->SetDecimals(1);
        window.Driver()->Focus("Margin");
        window.Type(L"4x");
        EXPECT_EQ(window.Read("Margin"), "4.5");
        // Page Down takes the larger step: 4.5 less 0.5 is 4.0, which lies below the range and
        // becomes 4.3. The smaller step would have given 4.4.
        window.Press(VK_NEXT);
        EXPECT_EQ(window.Read("Margin"), "4.3");
        // A lone point can be typed, being the start of a number, but is no value yet, so GetValue
        // has to fail.
        window.Type(L".");
        double value;
        EXPECT_TRUE(FAILED(margin->GetValue(&value)));
    });
}

TEST_F(ModalDialog, TextsAndDatesThatCannotBeStoredAreRefused) {
    Run([&] {
        window.form->SetFocusItem(dialog::kTextPage);
        window.Control<INPKitTextEdit>("Text")->SetMaxLength(6);
        window.Driver()->Focus("Text");
        // The limit counts bytes: three kanji of two bytes each fill all 6, and the added digit
        // would be the seventh. The last text is short enough and is refused for its character. A
        // refused text leaves the former one in place.
        for (const wchar_t* text : {L"届出書", L"届出書1", L"한"}) {
            window.Type(text);
            EXPECT_EQ(window.Read("Text"), "届出書");
        }
        const auto date = window.Control<INPKitDateEdit>("Date");
        window.Driver()->Focus("Date");
        int serial = 0;
        window.Type(L"2016/2/29");
        date->GetValue(&serial);
        EXPECT_EQ(serial, CDate(2016, 2, 29).Serial());
        // 2016 is a leap year and 2017 is not, so the same day and month give a date once and a
        // failure once.
        window.Type(L"2017/2/29");
        EXPECT_TRUE(FAILED(date->GetValue(&serial)));
    });
}

}  // namespace
