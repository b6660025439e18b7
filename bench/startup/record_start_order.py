#!/usr/bin/env python3
"""Records the functions of the program that a start runs, for the Release link's symbol order.

The program starts under callgrind in a fresh data folder on a private Xvfb, runs to its first
frame and a few seconds of idle after it, and ends as a user's SIGTERM ends it. The functions of
the executable that ran are written one a line (mangled), most called first, to
runner/startup_symbol_order.txt, which Release links place first and together in the code.

  bench/startup/record_start_order.py --build build-release

Record again when start-up changes much; names that no longer exist are skipped by the linker.
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from startup_bench import DamageWatcher, fresh_environment, start_xvfb  # noqa: E402

ORDER_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "runner",
                          "startup_symbol_order.txt")


def functions_of(profile, program):
    """The executable's functions in a callgrind profile, with the calls each received."""
    names = {}
    objects = {}
    calls = {}
    current_object = None
    callee_object = None
    callee = None
    # Compressed names: "(id) name" the first time, "(id)" after.
    compressed = re.compile(r"^\((\d+)\)(?: (.*))?$")

    def resolve(table, text):
        found = compressed.match(text)
        if not found:
            return text
        if found.group(2) is not None:
            table[found.group(1)] = found.group(2)
        return table.get(found.group(1))

    with open(profile) as lines:
        for line in lines:
            line = line.rstrip("\n")
            if line.startswith("ob="):
                current_object = resolve(objects, line[3:])
                callee_object = current_object
            elif line.startswith("cob="):
                callee_object = resolve(objects, line[4:])
            elif line.startswith("fn="):
                name = resolve(names, line[3:])
                callee_object = current_object
                if current_object == program:
                    calls.setdefault(name, 0)
            elif line.startswith("cfn="):
                callee = resolve(names, line[4:])
            elif line.startswith("calls="):
                if callee_object == program and callee is not None:
                    calls[callee] = calls.get(callee, 0) + int(line.split("=")[1].split()[0])
                callee_object = current_object
    return calls


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build-release")
    parser.add_argument("--idle", type=float, default=5.0, help="seconds after the first frame")
    parser.add_argument("--out", default=ORDER_FILE)
    parser.add_argument("--keep-profile", help="copy callgrind's profile here")
    arguments = parser.parse_args()
    program = os.path.realpath(os.path.join(arguments.build, "bin", "Pelaxon"))

    server, display = start_xvfb()
    home = tempfile.mkdtemp(prefix="startup-order-")
    profile = os.path.join(home, "callgrind.out")
    try:
        environment = fresh_environment(display, home, hidden=False)
        watcher = DamageWatcher(display)
        process = subprocess.Popen(
            ["valgrind", "--tool=callgrind", "--demangle=no", f"--callgrind-out-file={profile}",
             program], env=environment, cwd=home, start_new_session=True,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if watcher.wait_first_damage(time.monotonic() + 300) is None:
            raise RuntimeError("the program drew no frame under callgrind")
        time.sleep(arguments.idle)
        os.kill(process.pid, signal.SIGTERM)
        process.wait(120)
        try:
            os.killpg(process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        if arguments.keep_profile:
            shutil.copyfile(profile, arguments.keep_profile)
        calls = functions_of(profile, program)
        if not calls:
            raise RuntimeError("the profile names no function of " + program)
        # Callgrind marks recursion depths ("name'2") and names what has no symbol by address.
        merged = {}
        for name, count in calls.items():
            if name is None or name.startswith("0x"):
                continue
            plain = re.sub(r"'\d+$", "", name)
            merged[plain] = merged.get(plain, 0) + count
        ordered = sorted(merged, key=lambda name: (-merged[name], name))
        with open(arguments.out, "w") as out:
            out.write("\n".join(ordered) + "\n")
        print(f"{len(ordered)} functions written to {os.path.normpath(arguments.out)}")
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
