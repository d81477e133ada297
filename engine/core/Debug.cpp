/*
 * Formats printf-style messages to stderr, one line per call, with a prefix for the severity; the
 * entry points share one helper, and only the debug one can be switched off.
 */
#include "engine/core/Debug.h"

#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

void Print(const char* prefix, const char* fmt, va_list args) {
    std::fputs(prefix, stderr);
    std::vfprintf(stderr, fmt, args);
    std::fputc('\n', stderr);
}

}  // namespace

void Debug::Log(const char* fmt, ...) {
    // Tested before va_start, so the early return leaves no argument list open.
    if (!enabled) return;
    va_list args;
    va_start(args, fmt);
    Print("[debug] ", fmt, args);
    va_end(args);
}

void Debug::LogWarning(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    Print("warning: ", fmt, args);
    va_end(args);
}

void Debug::LogError(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    Print("error: ", fmt, args);
    va_end(args);
}

}  // namespace engine
