#!/usr/bin/env python3
"""Start-up and idle figures of the desktop program against a bare Qt window (the floor).

A second floor, the same window drawing the text of the program's first frame in regular and
bold, shows what Qt itself needs to show that text (the font configuration, the CJK fallback):
the empty window never loads a font. All are started alternately under a private Xvfb, each
with a fresh data folder:
  first frame   exec to the first damage of one of its windows (XDamage)
  memory        PSS, USS and RSS of the process at +10 s and at +60 s
  wakeups       context switches of all its threads over 60 s of idle (+10 s to +70 s), and of
                its child processes (the core) apart
The 1-minute load average is recorded with every run. Medians and ratios close the report.

  bench/startup/startup_bench.py --build build-release [--runs 5] [--load 12] [--json out.json]
  bench/startup/startup_bench.py --build build-release --hidden
  bench/startup/startup_bench.py --program before=old/bin/Pelaxon --program after=new/bin/Pelaxon \
      --floor build-release/bench/startup_floor_window \
      --text-floor build-release/bench/startup_text_floor_window

--hidden starts the program to its tray (its silent launch), so that its idle is measured with
the window never shown; the floors still show their windows, and none has a first frame then.
--load N keeps the machine's load near N by adding busy loops for the rest of the run. Other
programs that map the same files share their pages, which lowers PSS and USS: RSS is the figure
that a busy machine leaves alone.
"""

import argparse
import ctypes
import json
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

# Xlib event types and masks that the watcher needs.
CREATE_NOTIFY = 16
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
DAMAGE_REPORT_NON_EMPTY = 3
XEVENT_LONGS = 24


class DamageWatcher:
    """Reports the first damage to any top-level window created after it starts."""

    def __init__(self, display_name):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.damage = ctypes.CDLL("libXdamage.so.1")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x11.XPending.argtypes = [ctypes.c_void_p]
        self.x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.damage.XDamageQueryExtension.argtypes = [ctypes.c_void_p, ctypes.c_void_p,
                                                      ctypes.c_void_p]
        self.damage.XDamageCreate.restype = ctypes.c_ulong
        self.damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        # A window may be gone before its damage object is made; that is no failure here.
        handler_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
        self.ignore_errors = handler_type(lambda display, error: 0)
        self.x11.XSetErrorHandler(self.ignore_errors)
        self.display = self.x11.XOpenDisplay(display_name.encode())
        if not self.display:
            raise RuntimeError(f"cannot open display {display_name}")
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not self.damage.XDamageQueryExtension(self.display, ctypes.byref(event_base),
                                                 ctypes.byref(error_base)):
            raise RuntimeError("the X server has no DAMAGE extension")
        self.damage_notify = event_base.value
        root = self.x11.XDefaultRootWindow(self.display)
        self.x11.XSelectInput(self.display, root, SUBSTRUCTURE_NOTIFY_MASK)
        self.x11.XSync(self.display, 1)
        self.event = (ctypes.c_long * XEVENT_LONGS)()

    def wait_first_damage(self, deadline):
        """Monotonic time of the first damage, or None at the deadline."""
        fd = self.x11.XConnectionNumber(self.display)
        while True:
            while self.x11.XPending(self.display):
                self.x11.XNextEvent(self.display, ctypes.byref(self.event))
                kind = ctypes.c_int.from_buffer(self.event).value
                if kind == CREATE_NOTIFY:
                    window = self.event[5]
                    self.damage.XDamageCreate(self.display, window, DAMAGE_REPORT_NON_EMPTY)
                    self.x11.XFlush(self.display)
                elif kind == self.damage_notify:
                    return time.monotonic()
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([fd], [], [], left)


def read_memory(pid):
    fields = {}
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        for line in rollup:
            parts = line.split()
            if len(parts) == 3 and parts[2] == "kB":
                fields[parts[0].rstrip(":")] = int(parts[1])
    uss = fields.get("Private_Clean", 0) + fields.get("Private_Dirty", 0)
    return {"pss_mb": fields.get("Pss", 0) / 1024, "uss_mb": uss / 1024,
            "rss_mb": fields.get("Rss", 0) / 1024}


def memory_by_mapping(pid):
    """PSS in MB of each mapped file (and of anonymous memory), largest first."""
    totals = {}
    name = None
    with open(f"/proc/{pid}/smaps") as smaps:
        for line in smaps:
            parts = line.split()
            if parts and "-" in parts[0] and len(parts) >= 5 and not parts[0].endswith(":"):
                name = os.path.basename(parts[5]) if len(parts) > 5 else "[anonymous]"
                if name.startswith("startup-bench"):
                    name = "[data folder]"
            elif parts and parts[0] == "Pss:":
                totals[name] = totals.get(name, 0) + int(parts[1]) / 1024
    return dict(sorted(totals.items(), key=lambda item: -item[1]))


def context_switches(pid):
    """Context switches of each thread of the process, by thread id."""
    counts = {}
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except FileNotFoundError:
        return counts
    for task in tasks:
        try:
            with open(f"/proc/{pid}/task/{task}/status") as status:
                counts[task] = sum(int(line.split()[1]) for line in status
                                   if line.startswith(("voluntary_ctxt_switches",
                                                       "nonvoluntary_ctxt_switches")))
        except (FileNotFoundError, ProcessLookupError):
            pass
    return counts


def thread_names(pid):
    names = {}
    try:
        tasks = os.listdir(f"/proc/{pid}/task")
    except FileNotFoundError:
        return names
    for task in tasks:
        try:
            with open(f"/proc/{pid}/task/{task}/comm") as comm:
                names[task] = comm.read().strip()
        except (FileNotFoundError, ProcessLookupError):
            pass
    return names


def switches_by_name(before, after, names_before, names_after):
    """Switches over the idle by thread name, so that a report says which threads woke; a thread
    that ended in between is listed with its name and no count."""
    counts = {}
    for task, count in after.items():
        name = names_after.get(task, task)
        counts[name] = counts.get(name, 0) + count - before.get(task, 0)
    ended = sorted(names_before.get(task, task) for task in set(before) - set(after))
    return {name: count for name, count in sorted(counts.items()) if count}, ended


def descendants(pid):
    children = []
    try:
        with open(f"/proc/{pid}/task/{pid}/children") as listing:
            direct = [int(child) for child in listing.read().split()]
    except FileNotFoundError:
        return []
    for child in direct:
        children.append(child)
        children.extend(descendants(child))
    return children


def wakeups(pid):
    """Context switches of the process's threads and, apart, of its descendants' threads."""
    children = {}
    for child in descendants(pid):
        for task, count in context_switches(child).items():
            children[f"{child}/{task}"] = count
    return context_switches(pid), children


def switches_between(before, after):
    # A thread that started in between counts from zero; one that ended in between is lost, so
    # the threads that came and went are reported beside.
    return sum(after[task] - before.get(task, 0) for task in after)


class LoadKeeper:
    """Busy loops that keep the 1-minute load average near a target."""

    def __init__(self, target):
        self.target = target
        self.workers = []

    def adjust(self):
        if self.target is None:
            return
        others = os.getloadavg()[0] - len(self.workers)
        wanted = max(0, round(self.target - others))
        while len(self.workers) < wanted:
            self.workers.append(subprocess.Popen(["sh", "-c", "while :; do :; done"]))
        while len(self.workers) > wanted:
            self.workers.pop().kill()

    def stop(self):
        for worker in self.workers:
            worker.kill()
            worker.wait()
        self.workers = []


def fresh_environment(display, home, hidden):
    data = os.path.join(home, "data", "Ombrel", "Pelaxon")
    for folder in (data, os.path.join(home, "config"), os.path.join(home, "cache")):
        os.makedirs(folder, exist_ok=True)
    # The disclaimer page is not drawn yet; the program's run script records it as accepted.
    with open(os.path.join(data, "shared_preferences.json"), "w") as preferences:
        silent = ',\\"silentLaunch\\":true' if hidden else ""
        preferences.write('{"pelaxon.version":1,"pelaxon.upgradeVersion":4,"pelaxon.config":'
                          '"{\\"appSettingProps\\":{\\"acceptedDisclaimerVersion\\":1' + silent +
                          '}}"}\n')
    environment = {key: value for key, value in os.environ.items()
                   if not key.startswith(("QT_", "WAYLAND_", "DBUS_SESSION"))}
    environment.update(DISPLAY=display, XDG_DATA_HOME=os.path.join(home, "data"),
                       XDG_CONFIG_HOME=os.path.join(home, "config"),
                       XDG_CACHE_HOME=os.path.join(home, "cache"), XDG_RUNTIME_DIR=home)
    return environment


def stop_group(process):
    # The program closes its core on SIGTERM; whatever of the group is left after it is killed.
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        pass
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    process.wait()


def run_once(name, program, display, idle, hidden):
    home = tempfile.mkdtemp(prefix=f"startup-bench-{name}-")
    environment = fresh_environment(display, home, hidden)
    watcher = None if hidden else DamageWatcher(display)
    started = time.monotonic()
    process = subprocess.Popen([program], env=environment, cwd=home, start_new_session=True,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    result = {"name": name}
    try:
        first = watcher.wait_first_damage(started + 30) if watcher else None
        result["first_frame_ms"] = None if first is None else (first - started) * 1000
        result["load_at_start"] = os.getloadavg()[0]
        if idle:
            time.sleep(max(0.0, started + 10 - time.monotonic()))
            result["at_10s"] = read_memory(process.pid)
            result["mappings_at_10s"] = memory_by_mapping(process.pid)
            own_before, children_before = wakeups(process.pid)
            names_before = thread_names(process.pid)
            result["core_running_at_10s"] = bool(children_before)
            time.sleep(max(0.0, started + 60 - time.monotonic()))
            result["at_60s"] = read_memory(process.pid)
            time.sleep(max(0.0, started + 70 - time.monotonic()))
            own_after, children_after = wakeups(process.pid)
            woke, ended = switches_by_name(own_before, own_after, names_before,
                                           thread_names(process.pid))
            result["switches_by_thread"] = woke
            result["threads_ended_by_name"] = ended
            result["switches_60s"] = switches_between(own_before, own_after)
            result["child_switches_60s"] = switches_between(children_before, children_after)
            result["threads_started_60s"] = len(set(own_after) - set(own_before))
            result["threads_ended_60s"] = len(set(own_before) - set(own_after))
            result["load_at_end"] = os.getloadavg()[0]
        result["exit_code_before_stop"] = process.poll()
    finally:
        stop_group(process)
        shutil.rmtree(home, ignore_errors=True)
    return result


def start_xvfb():
    # The server picks a free display and names it once it listens: a display chosen here by a
    # free socket name could be taken by another run's server starting at the same moment, and
    # this run would then lose its display when that run ended.
    ready, told = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(told), "-screen", "0", "1920x1080x24",
                               "-nolisten", "tcp"], pass_fds=(told,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(told)
    with os.fdopen(ready) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        raise RuntimeError("no Xvfb display could be started")
    return server, f":{number}"


TEXT_FLOOR = "text floor"
FLOORS = ("floor", TEXT_FLOOR)


def median(results, pick):
    values = [pick(result) for result in results]
    values = [value for value in values if value is not None]
    return statistics.median(values) if values else None


def summarise(results, names, idle):
    rows = [("first frame ms", lambda r: r.get("first_frame_ms"))]
    if idle:
        rows += [("PSS MB at +10 s", lambda r: r["at_10s"]["pss_mb"]),
                 ("PSS MB at +60 s", lambda r: r["at_60s"]["pss_mb"]),
                 ("USS MB at +10 s", lambda r: r["at_10s"]["uss_mb"]),
                 ("USS MB at +60 s", lambda r: r["at_60s"]["uss_mb"]),
                 ("RSS MB at +10 s", lambda r: r["at_10s"]["rss_mb"]),
                 ("RSS MB at +60 s", lambda r: r["at_60s"]["rss_mb"]),
                 ("switches in 60 s idle", lambda r: r["switches_60s"]),
                 ("child switches in 60 s", lambda r: r["child_switches_60s"]),
                 ("threads started in 60 s", lambda r: r["threads_started_60s"]),
                 ("threads ended in 60 s", lambda r: r["threads_ended_60s"])]
    rows.append(("load average", lambda r: r.get("load_at_start")))
    runs = {name: [r for r in results if r["name"] == name] for name in names}
    # Each program and the text floor against the floor, and each program against the text floor.
    pairs = [(name, "floor", "/fl") for name in names if name != "floor"]
    if TEXT_FLOOR in names:
        pairs += [(name, TEXT_FLOOR, "/tx") for name in names if name not in FLOORS]
    header = f"{'median of ' + str(len(runs['floor'])) + ' runs':<26}"
    header += "".join(f"{name[:11]:>12}" for name in names)
    header += "".join(f"{name[:9] + suffix:>13}" for name, _, suffix in pairs)
    lines = [header]
    for label, pick in rows:
        values = {name: median(runs[name], pick) for name in names}
        line = f"{label:<26}"
        line += "".join(f"{values[n]:12.1f}" if values[n] is not None else f"{'-':>12}"
                        for n in names)
        for name, against, _ in pairs:
            value, floor = values[name], values[against]
            if value is None or floor is None:
                line += f"{'-':>13}"
            elif label.startswith(("first frame", "load")):
                line += f"{value / floor:12.2f}x" if floor else f"{'-':>13}"
            else:
                line += f"{value - floor:+13.1f}"
        lines.append(line)
    return "\n".join(lines)


def mapping_summary(results, names, shown=14):
    """Median PSS per mapping at +10 s, where the first program exceeds the floor most."""
    lines = [f"{'PSS MB at +10 s by mapping':<34}" + "".join(f"{n[:11]:>12}" for n in names)]
    medians = {}
    for name in names:
        runs = [r["mappings_at_10s"] for r in results if r["name"] == name]
        mapped = {mapping for run in runs for mapping in run}
        medians[name] = {m: statistics.median(run.get(m, 0) for run in runs) for m in mapped}
    every = set().union(*medians.values())
    first = names[0]
    excess = sorted(every, key=lambda m: medians["floor"].get(m, 0) - medians[first].get(m, 0))
    for mapping in excess[:shown]:
        lines.append(f"{mapping[:33]:<34}" +
                     "".join(f"{medians[n].get(mapping, 0):12.2f}" for n in names))
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build-release",
                        help="a Release build folder of the tree (configured with benchmarks)")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--load", type=float, help="keep the load average near this")
    parser.add_argument("--no-idle", action="store_true", help="first frames only")
    parser.add_argument("--hidden", action="store_true",
                        help="start the program to its tray; idle only, no first frames")
    parser.add_argument("--no-build", action="store_true", help="use the binaries as they are")
    parser.add_argument("--program", action="append", metavar="NAME=PATH",
                        help="measure this instead of the build's program; may be repeated, "
                             "to compare builds in the same runs")
    parser.add_argument("--floor", help="the floor to measure instead of the build's")
    parser.add_argument("--text-floor", help="the text floor to measure instead of the build's")
    parser.add_argument("--json", help="write every run's figures here")
    arguments = parser.parse_args()

    build = os.path.abspath(arguments.build)
    if not arguments.no_build and not (arguments.program and arguments.floor):
        subprocess.run(["cmake", "--build", build, "--target", "Pelaxon", "startup_floor_window",
                        "startup_text_floor_window"], check=True)
    programs = [tuple(given.split("=", 1)) for given in arguments.program or []]
    if not programs:
        programs = [("program", os.path.join(build, "bin", "Pelaxon"))]
    programs.append(("floor", arguments.floor or os.path.join(build, "bench",
                                                               "startup_floor_window")))
    programs.append((TEXT_FLOOR, arguments.text_floor or os.path.join(
        build, "bench", "startup_text_floor_window")))
    # Each run starts in a fresh folder of its own, where a relative path would name nothing.
    programs = [(name, os.path.abspath(path)) for name, path in programs]
    names = [name for name, _ in programs]
    idle = not arguments.no_idle
    if arguments.hidden and not idle:
        parser.error("--hidden measures the idle only")

    # Stopped by a signal, the runs still end their programs and the display.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    server, display = start_xvfb()
    keeper = LoadKeeper(arguments.load)
    results = []
    try:
        for run in range(arguments.runs):
            for name, binary in programs:
                keeper.adjust()
                result = run_once(name, binary, display, idle,
                                  arguments.hidden and name not in FLOORS)
                result["run"] = run + 1
                results.append(result)
                shown = {key: value for key, value in result.items()
                         if key != "mappings_at_10s"}
                print(json.dumps(shown), flush=True)
    finally:
        keeper.stop()
        server.terminate()
        server.wait()
    print(summarise(results, names, idle))
    if idle:
        print(mapping_summary(results, names))
    if arguments.json:
        with open(arguments.json, "w") as out:
            json.dump(results, out, indent=1)


if __name__ == "__main__":
    sys.exit(main())
