#pragma once
#include <memory>

#include "engine/services/EventLog.h"

namespace engine {

// Makes a log the one EventLog::Current() gives for as long as this lives; on
// the way out the log is let go first, then it closes and flushes.
class ScopedEventLog {
public:
    explicit ScopedEventLog(std::unique_ptr<EventLog> log) : log(std::move(log)) { EventLog::Use(this->log.get()); }
    ~ScopedEventLog() { EventLog::Use(nullptr); }
    ScopedEventLog(const ScopedEventLog&) = delete;
    ScopedEventLog& operator=(const ScopedEventLog&) = delete;

private:
    std::unique_ptr<EventLog> log;
};

}  // namespace engine
