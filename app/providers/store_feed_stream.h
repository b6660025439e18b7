#pragma once

#include "app/providers/store_feed.h"

#include "reactive/ref.h"
#include "reactive/stream_provider.h"

#include <exception>

namespace providers {

// Feeds a stream holder's build from a store: its value now, if it has one, then every new
// value; a failed read becomes the holder's error, keeping the last list.
template <typename T>
void followStoreFeed(const reactive::Ref& ref, StoreFeed<T>& feed, reactive::Emitter<T> out)
{
    const auto pushCurrent = [&feed, out] {
        try {
            if (std::optional<T> value = feed.current())
                out.push(std::move(*value));
        } catch (...) {
            out.fail(std::current_exception());
        }
    };
    pushCurrent();
    feed.subscribe(ref.context(), pushCurrent);
}

} // namespace providers
