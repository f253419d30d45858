#pragma once
// Starting a coroutine that nobody awaits: it runs to its end and its error is dropped on purpose.

#include <QCoroTask>
#include <exception>

template<typename T>
void vynDetach(QCoro::Task<T> task)
{
    [](QCoro::Task<T> t) -> QCoro::Task<> {
        try {
            co_await std::move(t);
        } catch (...) {
            // Detached work is optional by design: its failure must not reach anyone.
        }
    }(std::move(task));
}
