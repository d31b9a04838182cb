#include "util/system/stop_watch.h"

#include <utility>

#include "base/guard.h"
#include "util/date.h"
#include "util/files/file_find.h"
#include "util/files/locations.h"
#include "util/files/path.h"
#include "util/files/text_file.h"
#include "util/system/reg_key.h"
#include "util/text/format.h"

NPStopWatch::NPStopWatch(std::string name, std::string task, std::string kind)
    : name_(std::move(name)), task_(std::move(task)), kind_(std::move(kind)) {}

NPStopWatch::~NPStopWatch() {
    const double seconds = (GetTickCount() - start_) / 1000.0;
    Guard([&] { return IsLapMode() && WriteLog(seconds); });
}

bool NPStopWatch::IsLapMode() const {
    auto key = RegKey(HKEY_CURRENT_USER).OpenSubKey(CompanyKeyPath(name_), /*create=*/true);
    return key && key->QueryDword("IsLapMode", 0) != 0;
}

bool NPStopWatch::WriteLog(double seconds) const {
    const auto folder = GetMyDocumentsPath();
    if (!folder) return false;
    CDate today;
    today.SetToday();
    const std::string title =
        Format("%sPerformance_%04d%02d%02d", name_.c_str(), today.Year(), today.Month(), today.Day());
    const std::string path = MakePath(/*drive=*/{}, *folder, title, "log");

    const bool isNew = !FileExists(path);
    ITextFile log;
    if (!log.Open(path, isNew ? FileMode::Create | FileMode::Write : FileMode::Write)) return false;
    if (isNew) log.WriteString("; 集計業務\t種別\t所要時間(秒)\n");
    log.WriteString(Format("%s\t%s\t%04.2f\n", task_.c_str(), kind_.c_str(), seconds));
    log.Close();
    return true;
}
