// The bases of a form's numbered classes, each of which ties one class of the pattern to the form's tables.
// This is the only header of the pattern that a form includes.
#pragma once

#include "forms/common/form_book.h"
#include "forms/common/form_window.h"
#include "forms/common/print/form_print.h"
#include "forms/common/print/form_print_book.h"
#include "forms/common/print/form_print_handler.h"
#include "forms/common/shared_captions.h"
#include "forms/common/shared_tables.h"
#include "forms/form_list.h"

template <class Pattern, const TodokedeFormInfo& kForm>
class ForForm : public Pattern {
public:
    ForForm() : Pattern(kForm) {}
};

template <const TodokedeFormInfo& kForm>
using FormBook = ForForm<CShohiZeiTodokedeNBook, kForm>;

template <const TodokedeFormInfo& kForm>
using FormPrintBook = ForForm<CShohiZeiTodokedeNPrintBook, kForm>;

template <const TodokedeFormInfo& kForm>
using FormPrintHandler = ForForm<CTodokedeNPrintHandler, kForm>;

template <class Handler>
class FormPrint : public TodokedeNPrint {
public:
    using TodokedeNPrint::TodokedeNPrint;

protected:
    ComPtr<CTodokedeNPrintHandler> CreateFormHandler() override { return MakeCom<Handler>(); }
};

template <const TodokedeFormInfo& kForm, class Job>
class FormWindow : public ForForm<CShohiZeiTodokedeN, kForm> {
protected:
    std::unique_ptr<TodokedeNPrint> CreatePrintJob(HWND owner, PrintInfoManager& manager) override {
        return std::make_unique<Job>(owner, this->Host(), manager);
    }
};

// The form's entry in the list of forms.
template <const TodokedeFormInfo& kForm, class Window, class Book, class PrintBook>
constexpr TodokedeForm DescribeForm() {
    return {
        .number = kForm.number,
        .bookIid = kForm.bookIid,
        .printBookIid = kForm.printBookIid,
        .createBook = [] { return ComPtr<IUnknown>((new Book)->Identity()); },
        .createPrintBook = [] { return ComPtr<IUnknown>(new PrintBook); },
        .open =
            [](INPFAddInHost* host, const AddInCommand* command) {
                Window::OpenTodokedeN(kForm, *host, command,
                                      []() -> ComPtr<CShohiZeiTodokedeN> { return MakeCom<Window>(); });
                return 0;
            },
        .info = &kForm,
    };
}
