#pragma once

namespace engine {

// Debug lines are off unless the game runs with --verbose; warnings and
// errors always print.
class Debug {
public:
    static inline bool enabled = false;

    static void Log(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    static void LogWarning(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    static void LogError(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
};

}  // namespace engine
