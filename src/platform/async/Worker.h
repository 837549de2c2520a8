#pragma once

#include "platform/async/Promise.h"

#include <functional>
#include <memory>

namespace velk {

namespace detail {

using Made = std::shared_ptr<void>;

/// Each lane is a thread of its own, so that replies are never read behind a picture's decoding or a disk's
/// sync; work ends in order within a lane only. The lane of files finishes its work when the app closes,
/// where the others drop what has not begun.
enum class Lane { Heavy, Replies, Files };

/// Runs `make` on the lane's thread, then `apply` with what it made on the main thread.
void runOnWorker(std::function<Made()> make, std::function<void(const Made&)> apply, Lane lane = Lane::Heavy);

} // namespace detail

/// How many pieces of work given to `offMainThread` have not yet settled.
int workOffMainThread();

/// Runs heavy work, such as decoding downloaded bytes, beside the main thread, so that frames keep coming.
/// `work` holds its inputs by value and touches no app state; its result is handed over whole and settles
/// the promise on the main thread. Results settle in the order that the work was given, one at a time.
/// Work that follows from a reply, such as making records of it, goes on the replies' lane, among them.
template <class Work, class T = std::invoke_result_t<Work&>>
Promise<T> offMainThread(Work work, detail::Lane lane = detail::Lane::Heavy)
{
    const Promise<T> result;
    detail::runOnWorker(
        [work = std::move(work)]() mutable -> detail::Made { return std::make_shared<T>(work()); },
        [result](const detail::Made& made) { result.resolve(std::move(*static_cast<T*>(made.get()))); },
        lane);
    return result;
}

} // namespace velk
