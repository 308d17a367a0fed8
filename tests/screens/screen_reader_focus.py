#!/usr/bin/env python3
"""What a screen reader hears as the user moves in a grid: the program on a real X display with
the desktop's accessibility bus, listened to as a screen reader listens (AT-SPI). The offscreen
platform of the other tests has no accessibility bridge, so only here is the cell that the grid
tells a screen reader about checked against the cell the user moved to.

Usage: screen_reader_focus.py KORVELA PLAN_FILE

Exits 77 (skipped) where the display server, the session bus, the accessibility bus or the
AT-SPI bindings for Python are missing.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
# The plan file's first two bonds, as the Debt Investments grid shows them.
MOVES = [("Down", "City munis"), ("Right", "15000"), ("Up", "20000")]


def skip(why):
    print(f"skipped: {why}")
    sys.exit(SKIP)


def with_atspi():
    """Runs on in a Python that has the AT-SPI bindings (the system's, when the one running
    this lacks them), inside a session bus of its own."""
    try:
        import gi  # noqa: F401

        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi  # noqa: F401
    except (ImportError, ValueError):
        system = "/usr/bin/python3"
        if sys.executable != system and os.path.exists(system):
            os.execv(system, [system] + sys.argv)
        skip("no AT-SPI bindings for Python (gir1.2-atspi-2.0, python3-gi)")
    if "KORVELA_SESSION_BUS" not in os.environ:
        if not shutil.which("dbus-run-session"):
            skip("no dbus-run-session")
        env = dict(os.environ, KORVELA_SESSION_BUS="1")
        sys.exit(subprocess.call(["dbus-run-session", "--", sys.executable] + sys.argv, env=env))


def start(args, **kw):
    # Each in a process group of its own, so that what it starts (the accessibility bus that
    # the launcher starts) ends with it.
    return subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True, **kw)


def end(process):
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    process.wait()


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    korvela, plan = os.path.abspath(sys.argv[1]), sys.argv[2]
    launcher = "/usr/libexec/at-spi-bus-launcher"
    if not shutil.which("Xvfb") or not shutil.which("xdotool") or not os.path.exists(launcher):
        skip("no Xvfb, xdotool or at-spi-bus-launcher")
    with_atspi()
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib

    folder = tempfile.mkdtemp()
    shutil.copy(plan, os.path.join(folder, "UserData.dta"))
    runtime = tempfile.mkdtemp()
    os.chmod(runtime, 0o700)
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp"], pass_fds=[write_end],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True)
    os.close(write_end)
    display = ":" + os.read(read_end, 16).decode().strip()
    os.close(read_end)
    os.environ["DISPLAY"] = display
    processes = [xvfb]

    heard = []  # (role, name) of each object that took the focus, as a screen reader hears

    def focused(event):
        if event.detail1 == 1:
            heard.append((event.source.get_role(), event.source.get_name()))

    def find(node, role, name, depth=0):
        if node is None or depth > 12:
            return None
        if node.get_role() == role and node.get_name() == name:
            return node
        for i in range(node.get_child_count()):
            found = find(node.get_child_at_index(i), role, name, depth + 1)
            if found:
                return found
        return None

    def press(name):
        """Presses the button a screen reader user would, through its action."""
        for _ in range(100):
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                button = find(desktop.get_child_at_index(i), Atspi.Role.PUSH_BUTTON, name)
                if button:
                    button.do_action(0)
                    return
            pump(0.1)
        raise SystemExit(f"no button {name!r}")

    def pump(seconds, until=lambda: False):
        end = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while time.monotonic() < end and not until():
            context.iteration(False)
            time.sleep(0.01)

    def cells():
        return [name for role, name in heard if role == Atspi.Role.TABLE_CELL]

    def key(name):
        subprocess.call(["xdotool", "key", name])

    failures = []
    try:
        processes.append(start([launcher, "--launch-immediately"]))
        time.sleep(1)
        listener = Atspi.EventListener.new(focused)
        listener.register("object:state-changed:focused")
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   XDG_RUNTIME_DIR=runtime)
        processes.append(start([korvela], cwd=folder, env=env))
        press("Enter Data")
        press("Bonds, CDs, etc.")
        # The grid takes the focus as its screen opens, its first cell current.
        pump(20, lambda: bool(cells()))
        for move, cell in MOVES:
            heard.clear()
            key(move)
            pump(10, lambda: bool(cells()))
            pump(0.3)
            if cells()[-1:] != [cell]:
                failures.append(f"after {move} the screen reader heard {cells()}, not {cell!r}")
    finally:
        for p in reversed(processes):
            end(p)
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)
    for f in failures:
        print(f)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
