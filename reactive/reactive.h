#pragma once

// The state container: one Container owns every state holder for the program's life.
//
// Defining holders (global `inline const` objects; the object's address is the holder's identity):
//   Provider<T> p{[](Ref& ref) { return f(ref.watch(a), ref.watch(b)); }};       derived value
//   NotifierProvider<N> n;            N : Notifier<T>, with T build(Ref&) and write methods that
//                                     call setState(v) / update(fn); equal values notify no one.
//                                     Each build makes a new N; an earlier one ignores writes.
//   AsyncProvider<T> a{[](Ref ref) -> QCoro::Task<T> { ... co_return v; }};      AsyncValue<T>
//   StreamProvider<T> s{[](Ref& ref, Emitter<T> out) { connect(src, &S::sig, ref.context(),
//                                                       [out](T v) { out.push(v); }); }};
//   ProviderFamily<T, Key>, NotifierFamily<N, Key>, AsyncFamily<T, Key>: family(key) is a holder;
//   keys need operator<. N of a family is constructed from the key.
//   Every definition takes a Lifetime (AutoDispose by default: released at the end of the
//   operation in which nothing watches, listens to or keeps it any more; Kept: for the program's
//   life) and a Scoping (PerScope for holders that watch slots, see below).
//
// Using holders (h is a holder, a family member or h.select(projection)):
//   container.read(h), container.notifier(n)->method(), container.listen(h, onChange, Fire),
//   co_await container.future(a), container.invalidate(h), container.refresh(h).
//   In a build: ref.watch(h) (rebuild on change), ref.read(h) (once), co_await ref.watchFuture(a),
//   ref.listen(h, onChange), ref.onDispose(fn), ref.keepAlive(), ref.keepAliveFor(duration),
//   ref.schedule(delay, fn), ref.invalidateSelf(), ref.reason() (why this build runs),
//   ref.isMounted(), ref.context() (Qt connection context that dies with the build).
//   onChange is (const V* previous, const V& next); previous is null on the immediate call.
//
// Guarantees: a change propagates as one wave; every holder recomputes at most once per wave,
// after all it watches, and listeners are told only once the wave settled, and only when the
// value differs by ==. Holders nobody watches or listens to recompute lazily, when next read.
// Writes to a disposed or rebuilt notifier are ignored; a Ref whose build is stale throws
// DisposedError on its next use, which ends a stale async build; a stale result is dropped.
// Errors of a build are stored and rethrown to readers; nothing is retried by itself.
// Async builds: parameters by value (a Ref, a key); a coroutine lambda's captures live in the
// definition, so definitions must outlive every container.
//
// Overrides: Container({p.overrideWithValue(v), ...}) seeds holders; a scoped child
// Container(parent, {slotHolder.overrideWithValue(v)}) gives slots (reactive::slot<T>(name),
// which fail unless overridden) their value there.
//
// Everything runs on the thread that created the container. Helpers beside it: spawn.h (run a
// task nobody awaits; failures reported), shared_completer.h, microtask_queue.h, timer_service.h,
// failure_report.h (where unawaited failures go).

#include "reactive/async_provider.h"
#include "reactive/container.h"
#include "reactive/notifier.h"
#include "reactive/provider.h"
#include "reactive/stream_provider.h"
