#!/usr/bin/python3
"""Starts orca (arguments as orca's own) for this session alone.

Orca refuses to start while another orca of the user runs anywhere, and its
--replace kills every one of them. Here an orca counts as another only when
it is on this session's bus (DBUS_SESSION_BUS_ADDRESS): the orca of another
display, or the user's own, is neither seen nor touched.
"""
import os
import runpy
import sys

ORCA = "/usr/bin/orca"


def bus_of(pid):
    try:
        with open("/proc/%d/environ" % pid, "rb") as f:
            for entry in f.read().split(b"\0"):
                if entry.startswith(b"DBUS_SESSION_BUS_ADDRESS="):
                    return entry.split(b"=", 1)[1].decode(errors="replace")
    except OSError:
        pass
    return None


def main():
    if "-r" in sys.argv[1:] or "--replace" in sys.argv[1:]:
        sys.exit("orca-here: --replace would end the orcas of other displays too")
    sys.argv[0] = ORCA
    launcher = runpy.run_path(ORCA, run_name="orca_launcher")
    orca_main = launcher["main"]
    everyones = orca_main.__globals__["otherOrcas"]
    ours = os.environ.get("DBUS_SESSION_BUS_ADDRESS")
    orca_main.__globals__["otherOrcas"] = lambda: [p for p in everyones() if bus_of(p) == ours]
    sys.exit(orca_main())


if __name__ == "__main__":
    main()
