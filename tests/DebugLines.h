#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"

// Debug lines on, as with --verbose, and what reaches stderr collected until
// Text() is read.
class DebugLines {
public:
    DebugLines() : was(engine::Debug::enabled) {
        engine::Debug::enabled = true;
        testing::internal::CaptureStderr();
    }
    ~DebugLines() {
        if (capturing) Text();
    }
    DebugLines(const DebugLines&) = delete;
    DebugLines& operator=(const DebugLines&) = delete;

    std::string Text() {
        capturing = false;
        engine::Debug::enabled = was;
        return testing::internal::GetCapturedStderr();
    }

private:
    bool was;
    bool capturing = true;
};
