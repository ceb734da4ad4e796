// A step of a flow that waits for its front end: a coroutine that starts at
// once and runs until it waits for an answer (a dialog closed, a window
// painted), which continues it where it stopped. A front end may answer
// within the call that asks (a modal dialog on the desktop, a test's script)
// or later, from its own event loop (the page's dialogs, answered from its
// script), and the step reads the same top to bottom either way, with
// co_await where it waits. Nothing waits for a step itself: its frame goes
// when its last line has run.
#pragma once

#include "ui/coroutine.h"

#include <exception>
#include <optional>
#include <tuple>
#include <utility>

namespace tarvelo::ui {

class Step {
public:
    struct promise_type {
        Step get_return_object() noexcept { return {}; }
        suspend_never initial_suspend() noexcept { return {}; }
        suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // No caller is left to hand a failure to once a step has waited: it
        // ends the program, as a failure in a desktop's event handler does.
        void unhandled_exception() noexcept { std::terminate(); }
    };
};

template <typename... Value>
class Reply;

// How a front end answers what a step asked: called once, with the answer if
// there is one, within the call that asked or later. A plain handle on the
// waiting step, so a front end can keep it until its answer comes; empty
// when default-made.
template <typename... Value>
class Answer {
public:
    Answer() = default;
    explicit operator bool() const noexcept { return reply_ != nullptr; }
    void operator()(Value... value) const { reply_->Give(std::move(value)...); }

private:
    friend class Reply<Value...>;
    explicit Answer(Reply<Value...>& reply) : reply_(&reply) {}

    Reply<Value...>* reply_ = nullptr;
};

// What a step waits on: co_await hands ask an Answer and goes on once the
// front end has called it, with the answer as the value of the co_await.
// Made by WhenAnswered.
template <typename... Value>
class Reply {
public:
    Reply(const Reply&) = delete;
    Reply& operator=(const Reply&) = delete;

    [[nodiscard]] bool await_ready() const noexcept { return false; }

    auto await_resume()
    {
        if constexpr (sizeof...(Value) == 1)
            return std::get<0>(std::move(*answer_));
    }

protected:
    Reply() = default;

    // Suspends the step only when the answer did not come within the asking.
    template <typename Ask>
    bool Suspend(coroutine_handle<> step, Ask& ask)
    {
        step_ = step;
        ask(Answer<Value...>(*this));
        suspended_ = !answer_;
        return suspended_;
    }

private:
    friend class Answer<Value...>;

    void Give(Value... value)
    {
        answer_.emplace(std::move(value)...);
        if (suspended_)
            step_.resume();
    }

    coroutine_handle<> step_;
    std::optional<std::tuple<Value...>> answer_;
    bool suspended_ = false;
};

template <typename Ask, typename... Value>
class Asking final : public Reply<Value...> {
public:
    explicit Asking(Ask ask) : ask_(std::move(ask)) {}
    bool await_suspend(coroutine_handle<> step) { return this->Suspend(step, ask_); }

private:
    Ask ask_;
};

// co_await WhenAnswered<std::string>([&](Answer<std::string> typed) { ... }):
// ask is called with the Answer as the step waits.
template <typename... Value, typename Ask>
[[nodiscard]] Asking<Ask, Value...> WhenAnswered(Ask ask)
{
    return Asking<Ask, Value...>(std::move(ask));
}

} // namespace tarvelo::ui
