#!/usr/bin/python3
"""Drives Tallymere from the keyboard and reads it as a screen reader does.

Under a virtual X server and a private accessibility bus, the program starts on a fresh
settings folder; every form is opened by its keyboard command, from the main window or
from the form that opens it, the Tab key is taken round it and Shift+Tab back, and the
accessibility tree is checked:
every control the focus reaches has a name, Tab and Shift+Tab reach every enabled input
and leave every grid and chart, Escape closes the form, and no two items of the menu bar
or controls of one form answer the same Alt+letter.

Usage: keyboard_walk.py PROGRAM
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

WAIT = 20.0  # seconds a step may take on a loaded machine before it counts as failed
FAILURES = []

def tools_menu_forms():
    """The Tools menu's forms, one row each, from the list of form commands
    (ui/app/FormCommands.cpp): a line whose place is ToolsMenu::Formulas or ::Tools
    opens with Alt+T and its menu text's access key."""
    source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "ui", "app",
                          "FormCommands.cpp")
    with open(source, encoding="utf-8") as f:
        text = f.read()
    rows = []
    line = re.compile(r'\{\s*\w+,\s*QT_TRANSLATE_NOOP\("[^"]*",\s*"([^"]*)"\).*?'
                      r'ToolsMenu::(Formulas|Tools)\b', re.S)
    for entry in re.finditer(r'\{[^{}]*\}', text):
        m = line.match(entry.group(0))
        if not m:
            continue
        label = m.group(1)
        key = re.search(r"&(\w)", label)
        title = label.replace("&", "").strip()
        if title.endswith("..."):
            title = title[:-3]
        rows.append([(title, ["alt+t", key.group(1).lower()])])
    if not rows:
        raise RuntimeError("no Tools menu line in " + source)
    return rows


TOOLS_MENU_FORMS = tools_menu_forms()

# Each row opens forms one after the other by their keys, from the main window and then
# from the form before; a form with a name is walked, one without is only on the way.
# The wizard's pages follow one another, so one run walks them all.
FORMS = [
    [("Wizard", ["alt+w"]), ("Wizard: task", ["alt+n"]), ("Wizard: solve for", ["alt+n"]),
     ("Wizard: frequency", ["alt+n"]), ("Wizard: figures", ["alt+n"]),
     ("Wizard: result", ["alt+n"])],
    [("Mortgage", ["alt+m"])],
    [(None, ["alt+m"]), ("Set Date", ["alt+d"])],
    [(None, ["alt+m"]), ("Graph", ["alt+g"])],
    [(None, ["alt+m"]), ("Loan Costs", ["alt+t"])],
    [(None, ["alt+m"]), ("Scenarios", ["alt+n"])],
    [(None, ["alt+m"]), ("Advanced", ["alt+a"]), ("Refinance", ["alt+r"])],
    [(None, ["alt+m"]), (None, ["alt+a"]), ("Lump Sum", ["alt+l"])],
    [("Loan", ["alt+l"])],
    [(None, ["alt+l"]), ("Loan Analysis", ["alt+a"])],
    [(None, ["alt+l"]), ("Loan Costs - Loan", ["alt+t"])],
    [("Savings", ["alt+s"])],
    [(None, ["alt+s"]), ("Interest Rate Conversion", ["alt+i"])],
    [(None, ["alt+s"]), ("Savings Onetime Investment", ["alt+s"])],
    [(None, ["alt+s"]), ("Savings Annual Payment", ["alt+a"])],
    [(None, ["alt+s"]), ("Savings, How Much?", ["alt+h"])],
    [("Bonds", ["alt+b"])],
    [("Retirement", ["alt+r"])],
    [("Preferences", ["alt+e", "p"])],
    [("User Profile", ["alt+e", "u"])],
    *TOOLS_MENU_FORMS,
    [("Tip of the Day", ["alt+h", "p"])],
    [("About", ["alt+h", "a"])],
]


def fail(message):
    FAILURES.append(message)
    print("FAIL: " + message, flush=True)


def poll(check, timeout=WAIT, step=0.05):
    """The first true value check() gives within timeout, else None."""
    end = time.monotonic() + timeout
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > end:
            return None
        time.sleep(step)


class Session:
    def __init__(self, program):
        self.program = os.path.abspath(program)
        self.folder = tempfile.mkdtemp(prefix="tallymere-a11y-")
        self.processes = []

    def start(self):
        config = os.path.join(self.folder, "config", "Quennick Technologies")
        os.makedirs(config)
        # The tip of the day stays away, so the main window has the focus at start.
        with open(os.path.join(config, "Tallymere.conf"), "w") as store:
            store.write("[Tip]\nStartUp=1\n")
        runtime = os.path.join(self.folder, "run")
        os.makedirs(runtime, mode=0o700)
        home = os.path.join(self.folder, "home")
        os.makedirs(home)

        read_end, write_end = os.pipe()
        self.processes.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp", "-noreset"], pass_fds=[write_end],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        os.close(write_end)
        display = b""
        while not display.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                raise RuntimeError("the virtual X server did not start")
            display += chunk
        os.close(read_end)

        self.env = dict(os.environ)
        self.env.update({
            "DISPLAY": ":" + display.decode().strip(),
            "XDG_CONFIG_HOME": os.path.join(self.folder, "config"),
            "XDG_RUNTIME_DIR": runtime,
            "HOME": home,
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "NO_AT_BRIDGE": "0",
            "LANG": "C.UTF-8",
            "TZ": "UTC",
        })
        self.env.pop("WAYLAND_DISPLAY", None)
        os.environ.update(self.env)
        self.processes.append(subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=self.env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))

        global pyatspi
        import pyatspi  # reads the session bus named above
        if not poll(lambda: self.desktop() is not None):
            raise RuntimeError("the accessibility bus did not start")

        self.app_process = subprocess.Popen([self.program], env=self.env, cwd=home)
        self.processes.append(self.app_process)
        self.app = poll(self.find_app)
        if self.app is None:
            raise RuntimeError("the program did not appear on the accessibility bus")
        self.main = poll(lambda: self.window_named(" - Tallymere"))
        if self.main is None:
            raise RuntimeError("the main window did not appear")
        self.focus_main()

    def window_named(self, ending):
        for window in self.windows():
            try:
                if (window.name or "").endswith(ending):
                    return window
            except Exception:
                continue
        return None

    def focus_main(self):
        self.focus(self.main)

    def focus(self, window):
        # No window manager runs here to hand the focus to a window as it opens or as the
        # form above it closes; forms take it themselves, the others are given it.
        subprocess.run(["xdotool", "search", "--sync", "--all", "--onlyvisible", "--pid",
                        str(self.app_process.pid), "--name", "^" + re.escape(window.name),
                        "windowfocus", "--sync"], env=self.env, check=True,
                       stdout=subprocess.DEVNULL)
        if not poll(lambda: self.active_window() == window):
            raise RuntimeError("%s does not take the focus" % window.name)

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        shutil.rmtree(self.folder, ignore_errors=True)

    def desktop(self):
        try:
            return pyatspi.Registry.getDesktop(0)
        except Exception:
            return None

    def find_app(self):
        desktop = self.desktop()
        for i in range(desktop.childCount if desktop else 0):
            child = desktop.getChildAtIndex(i)
            try:
                if child is not None and child.get_process_id() == self.app_process.pid \
                        and child.childCount > 0:
                    return child
            except Exception:
                continue
        return None

    def key(self, keys):
        subprocess.run(["xdotool", "key", "--delay", "30"] + keys, env=self.env, check=True)

    def windows(self):
        return [self.app.getChildAtIndex(i) for i in range(self.app.childCount)]

    def active_window(self):
        for window in self.windows():
            try:
                if window.getState().contains(pyatspi.STATE_ACTIVE):
                    return window
            except Exception:
                continue
        return None


def state_of(obj):
    try:
        return obj.getState()
    except Exception:
        return None


def walk(obj, path=()):
    """Every object under obj with its path of child indices; a table's cells are left out
    unless the table holds the focus (a schedule has thousands)."""
    yield path, obj
    role = obj.getRole()
    if role in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST):
        return
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, path + (i,))


def showing(state):
    return state is not None and state.contains(pyatspi.STATE_SHOWING)


def focused(window, among=None):
    """The control with the keyboard focus: the innermost focusable object that says it is
    focused (its containers may say so too), leaving out a tab widget's current tab,
    which says so whether its tab bar has the focus or not. among, the focusable objects
    of the window read once, spares reading the whole tree on every look."""
    if among is not None:
        return focused_in(among) or focused_in(walk(window))
    return focused_in(walk(window))


def focused_in(objects):
    found = None
    for path, obj in objects:
        state = state_of(obj)
        if state is None or not state.contains(pyatspi.STATE_FOCUSED) \
                or obj.getRole() == pyatspi.ROLE_PAGE_TAB:
            continue
        # A scroll area's viewport shares its focus but is no stop of its own.
        if found is None or state.contains(pyatspi.STATE_FOCUSABLE):
            found = (path, obj)
    # An editable combo box hands its focus to its text; the combo box is the stop.
    if found is not None and found[0] and in_combo_box(found[1]):
        found = (found[0][:-1], found[1].parent)
    return found


def in_combo_box(obj):
    parent = obj.parent
    return parent is not None and parent.getRole() == pyatspi.ROLE_COMBO_BOX


def spoken_name(obj):
    """The name a screen reader gives the control. A combo box tells its current text as
    its name; what it is comes from the label that names it."""
    if obj.getRole() != pyatspi.ROLE_COMBO_BOX:
        return obj.name or ""
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                name = relation.getTarget(i).name or ""
                if name.strip():
                    return name
    return ""


def text_roles():
    return {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT}


def input_roles():
    return {
        pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
        pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
        pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_COMBO_BOX,
        pyatspi.ROLE_TABLE, pyatspi.ROLE_SLIDER, pyatspi.ROLE_PAGE_TAB_LIST, pyatspi.ROLE_CHART,
        pyatspi.ROLE_IMAGE, pyatspi.ROLE_CANVAS,
    }


def describe(obj):
    try:
        return "%s %r" % (obj.getRoleName(), obj.name)
    except Exception:
        return "a control that went away"


def access_key(obj):
    try:
        action = obj.queryAction()
    except NotImplementedError:
        return ""
    for i in range(action.nActions):
        binding = action.getKeyBinding(i) or ""
        for part in binding.split(";"):
            part = part.strip()
            if part.lower().startswith("alt+") and len(part) == 5:
                return part[4].lower()
    return ""


def check_access_keys(where, objects):
    owners = {}
    for obj in objects:
        letter = access_key(obj)
        if not letter:
            continue
        if letter in owners:
            fail("%s: Alt+%s is both %s and %s" % (where, letter, owners[letter], describe(obj)))
        else:
            owners[letter] = describe(obj)


def check_menu_bar(session):
    bar = None
    for _, obj in walk(session.main):
        if obj.getRole() == pyatspi.ROLE_MENU_BAR:
            bar = obj
            break
    if bar is None:
        fail("the main window has no menu bar")
        return
    items = [bar.getChildAtIndex(i) for i in range(bar.childCount)]
    check_access_keys("menu bar", [item for item in items if item is not None])


def tab_stops(session, name, window, key, candidates):
    """The controls key reaches in turn from the focus, until it comes round again."""
    start = poll(lambda: focused(window))
    if start is None:
        fail("%s: nothing has the focus" % name)
        return None
    stops = [start]
    if candidates <= 1:
        return stops  # the one control keeps the focus
    among = [(path, obj) for path, obj in walk(window)
             if (lambda state: state is not None and state.contains(pyatspi.STATE_FOCUSABLE))(
                 state_of(obj))]
    for _ in range(120):
        previous = stops[-1][0]
        session.key([key])
        now = poll(lambda: (lambda f: f if f and f[0] != previous else None)(
            focused(window, among)))
        if now is None:
            fail("%s: %s keeps the focus under %s" % (name, describe(stops[-1][1]), key))
            return None
        if now[0] == start[0]:
            return stops
        stops.append(now)
    fail("%s: %s never comes back round" % (name, key))
    return None


def unchecked_in_checked_group(obj):
    if obj.getRole() != pyatspi.ROLE_RADIO_BUTTON:
        return False
    if state_of(obj).contains(pyatspi.STATE_CHECKED):
        return False
    parent = obj.parent
    for i in range(parent.childCount):
        sibling = parent.getChildAtIndex(i)
        if sibling is not None and sibling.getRole() == pyatspi.ROLE_RADIO_BUTTON \
                and state_of(sibling).contains(pyatspi.STATE_CHECKED):
            return True
    return False


def inputs_of(window):
    """The enabled inputs on screen that the Tab key must reach: a group of radio
    buttons by its checked one, and no worked-out figure."""
    roles = input_roles()
    inputs = []
    for path, obj in walk(window):
        state = state_of(obj)
        if state is None or not showing(state) or not state.contains(pyatspi.STATE_ENABLED):
            continue
        if not state.contains(pyatspi.STATE_FOCUSABLE) or obj.getRole() not in roles:
            continue
        if unchecked_in_checked_group(obj):
            continue
        if obj.getRole() in text_roles() and (state.contains(pyatspi.STATE_READ_ONLY)
                                              or in_combo_box(obj)):
            continue
        inputs.append((path, obj))
    return inputs


def extents(obj):
    try:
        box = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height
    except Exception:
        return None


def in_reading_order(a, b):
    """True when the step from box a to box b follows the reading order: left to right
    within a row (boxes whose middles are level), else down, or up to the top of a
    column of its own further right (a form's buttons beside its fields)."""
    middle_a = a[1] + a[3] / 2
    middle_b = b[1] + b[3] / 2
    if abs(middle_a - middle_b) < max(a[3], b[3]) / 2:
        return a[0] < b[0]
    return middle_a < middle_b or b[0] >= a[0] + a[2]


def check_reading_order(title, stops):
    """The controls of one container come round under Tab in reading order: going round,
    the Tab key steps against it only once, from the last control back to the first."""
    containers = {}
    for path, obj in stops:
        box = extents(obj)
        if box:
            containers.setdefault(path[:-1], []).append((box, obj))
    for members in containers.values():
        if len(members) < 3:
            continue
        steps = list(zip(members, members[1:] + members[:1]))
        back = [(a, b) for a, b in steps if not in_reading_order(a[0], b[0])]
        if len(back) > 1:
            fail("%s: Tab goes against the reading order: %s" % (title, ", ".join(
                "%s to %s" % (describe(a[1]), describe(b[1])) for a, b in back)))


def open_next(session, name, keys, opened, walked):
    """The form keys open from the one on top (or from the main window): added to opened
    and returned once it has the focus (and, when it is to be walked, has settled); None
    when none opens."""
    session.key(keys)
    seen = [session.main] + opened
    window = poll(lambda: (lambda w: w if w is not None and w not in seen
                           and w.getRoleName() != "" else None)(session.active_window()))
    if window is None:
        fail("%s: %s opens no form" % (name, " ".join(keys)))
        return None
    opened.append(window)
    poll(lambda: focused(window))
    if walked:
        # The form may still be filling in as it opens: read it once it is settled.
        time.sleep(0.3)
    return window


def close_forms(session, opened):
    """Closes what is still open of the forms, the last opened first, with Escape."""
    for window in reversed(opened):
        if not showing(state_of(window)):
            continue  # closed with the form it opened, or replaced by the next
        if session.active_window() != window:
            session.focus(window)
        session.key(["Escape"])
        if not poll(lambda: not showing(state_of(window))):
            fail("%s: Escape does not close the form" % window.name)
            for _ in range(5):
                if session.active_window() in (session.main, None):
                    break
                session.key(["alt+F4"])
                time.sleep(0.5)
            break
    session.focus_main()


def check_form(session, name, window):
    """Takes the Tab key round the form and Shift+Tab back, and reads its names and
    access keys."""
    began = time.monotonic()
    title = window.name or name
    if title != name:
        title = "%s (%s)" % (title, name)

    inputs = inputs_of(window)
    forward = tab_stops(session, title, window, "Tab", len(inputs))
    if forward is not None:
        for path, obj in forward:
            if not spoken_name(obj).strip():
                fail("%s: %s at %s has no accessible name" % (title, describe(obj), path))
        check_reading_order(title, forward)
        backward = tab_stops(session, title, window, "shift+Tab", len(inputs))
        if backward is not None:
            want = [forward[0][0]] + [p for p, _ in reversed(forward[1:])]
            got = [p for p, _ in backward]
            if got != want:
                fail("%s: Shift+Tab does not go back the way Tab came: %s against %s"
                     % (title, [describe(o) for _, o in backward],
                        [describe(o) for _, o in forward]))
        reached = {p for p, _ in forward}
        for path, obj in inputs_of(window):
            if path not in reached:
                fail("%s: Tab never reaches %s" % (title, describe(obj)))

    check_access_keys(title, [obj for _, obj in walk(window) if showing(state_of(obj))])
    print("checked: %s (%d Tab stops, %.1f s)" % (title, len(forward or []),
                                                  time.monotonic() - began), flush=True)


def check_row(session, row):
    opened = []
    for name, keys in row:
        label = name or row[-1][0]
        window = open_next(session, label, keys, opened, name is not None)
        if window is None:
            break
        if name:
            check_form(session, name, window)
    # Escape closes the forms the row opened, the last one first (a wizard page closes
    # the whole run).
    close_forms(session, opened)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    if os.environ.get("TM_A11Y_SESSION") != "1":
        # A session bus of its own, so nothing of the desktop running the tests is read.
        env = dict(os.environ, TM_A11Y_SESSION="1")
        return subprocess.call(["dbus-run-session", "--", sys.executable] + sys.argv, env=env)
    session = Session(sys.argv[1])
    try:
        session.start()
        check_menu_bar(session)
        for row in FORMS:
            check_row(session, row)
    finally:
        session.stop()
    if FAILURES:
        print("%d failures" % len(FAILURES))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
