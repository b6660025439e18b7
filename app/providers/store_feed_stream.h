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
        if (std::exception_ptr error = feed.error())
            out.fail(std::move(error));
        else if (std::optional<T> value = feed.current())
            out.push(std::move(*value));
    };
    pushCurrent();
    feed.subscribe(ref.context(), pushCurrent);
}

} // namespace providers
