// The questions that the forms put to the host application. Each makes the object it needs and keeps
// nothing; when the object or the data set is missing the answer is 0, false or empty.
#pragma once

#include <optional>
#include <string>

#include "base/com_ptr.h"
#include "suite/company_services.h"

inline constexpr int kCurrentDataSet = 0;

// 0 when there is none.
int CurrentDataSetId();
bool CanWriteCurrentDataSet();

ComPtr<ITaxDataSet> OpenTaxDataSet(int dataSetId = kCurrentDataSet);
// 確定, 中間 ...; empty for a status without a name, nothing when the status cannot be read.
std::optional<std::string> GetReturnStatusText();
// A serial day number, as CDate counts.
int GetTaxDataDate(int dataSetId = kCurrentDataSet);
bool IsBasicDataUnavailable(int dataSetId = kCurrentDataSet);
bool IsSimplifiedTaxation(int dataSetId = kCurrentDataSet);
bool IsCorporation(int dataSetId = kCurrentDataSet);
// Also true when no data set can be reached.
bool IsIndividual(int dataSetId = kCurrentDataSet);
bool IsRefundReturn(int dataSetId = kCurrentDataSet);

ComPtr<IBaseInfoReader> CreateBaseInfoReader();
ComPtr<IBaseInfoNoteWriter> CreateBaseInfoNoteWriter();
ComPtr<IUsageLog> CreateUsageLog();

// What became of a usage record. The log says only whether it took one, and every open and every print
// writes one, so the refusals that follow each other in one data set count as one cause: only the first is
// Refused, the user's to hear of, and those after it are RefusedAgain until the log takes a record.
enum class UsageRecord { Written, Refused, RefusedAgain };
// Written also when there is no log to write to.
UsageRecord LogScreenUsage(int formCode);
// The code is the print code and the paper code, "%03d%02d".
UsageRecord LogPrintUsage(const std::string& code);

// The folder of the host's executable, with its closing separator.
std::string GetExeFolder();
// A text of the product's registry key; the executable's folder when it is missing.
std::string ReadProductSetting(const char* name);
std::string GetRFDSearchPath();
std::string GetTPLSearchPath();
std::string GetCommonResourcePath();

bool IsOnOrAfter2012(int serialDay);
bool IsValidHeiseiDate(int year, int month, int day);
