// Times a task from construction to destruction. When the user's "IsLapMode" setting for the timer's name
// is on, the time goes into that day's log in the documents folder.
#pragma once

#include <string>

#include "base/win32.h"

class NPStopWatch {
public:
    NPStopWatch(std::string name, std::string task, std::string kind);
    NPStopWatch(const NPStopWatch&) = delete;
    NPStopWatch& operator=(const NPStopWatch&) = delete;
    ~NPStopWatch();

    // False when the log cannot be opened; a failed write throws IFileException.
    bool WriteLog(double seconds) const;

private:
    bool IsLapMode() const;

    std::string name_;
    std::string task_;
    std::string kind_;
    DWORD start_ = GetTickCount();
};
