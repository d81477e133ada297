/*
 * Chains nested coroutines through their promises and records on the root which one is now
 * waiting. The awaiters only note a wake condition on the waiting promise; they never test it
 * after suspending, so progress depends on something outside resuming the leaf.
 */
#include "engine/core/Routine.h"

#include <cstdio>
#include <exception>

#include "engine/core/Time.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    // A finished child makes its parent the leaf again and transfers control straight to it. A
    // root has no parent, so control returns to whoever resumed it.
    if (p.parent) {
        p.root->leaf = p.parent;
        return p.parent;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    std::fputs("fatal: exception escaped a routine\n", stderr);
    std::terminate();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle) handle.destroy();
        handle = std::exchange(o.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    promise_type& child = handle.promise();
    child.parent = caller;
    // Copied from the caller, so at every depth it names the outermost promise: if A awaits B and
    // B awaits C, C's root is A.
    child.root = caller.promise().root;
    child.root->leaf = handle;
    return handle;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::Seconds;
    p.resumeAt = Time::time + seconds;
    p.root->leaf = h;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::RealSeconds;
    p.resumeAt = Time::unscaledTime + seconds;
    p.root->leaf = h;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::Frame;
    p.frame = Time::frameCount;
    p.root->leaf = h;
}

void Until::await_suspend(Routine::Handle h) noexcept {
    auto& p = h.promise();
    p.wait = Routine::Wait::Until;
    // await_ready has already tested the condition once, so it can be moved into the promise.
    p.until = std::move(condition);
    p.root->leaf = h;
}

}  // namespace engine
