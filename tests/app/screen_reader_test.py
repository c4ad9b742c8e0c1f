"""The window as a screen reader meets it: through the accessibility bus (AT-SPI, read with
pyatspi), on a virtual display. While the bus's status says no assistive technology is on, the
window shows without loading the bridge; turning the status on, as a screen reader does when it
starts, brings the window onto the bus. Closes the about box through its OK button's action, reads the
roles, names, values and descriptions on every tab (the values as a headless run of the same
program computes them), moves the focus to a field, types a new number into it and hears the
result label announce its new value, makes the entry invalid and hears the field's warning and
the chart's notice come and go, and ends the program with Ctrl+Q. Prints the chi-square tab as
the reader sees it. Last, a window started while the status is on is on the bus from the start.

usage: screen_reader_test.py STAVIK   (inside dbus-run-session and xvfb-run)
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

STAVIK = sys.argv[1]
TABS = ["Normal Distribution", "Chi-Square", "Student's t", "F-Distribution"]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED: " + what)


def pump(seconds):
    """Lets the bus deliver what is pending for `seconds`."""
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(condition, seconds=15):
    end = time.time() + seconds
    while time.time() < end:
        pump(0.05)
        if condition():
            return True
    return False


def headless(commands):
    """NAME.PROP=VALUE lines of a scripted run of the same program, as a dictionary."""
    out = subprocess.run([STAVIK, "script"], input=commands, capture_output=True, text=True,
                         check=True).stdout
    return dict(line.split("=", 1) for line in out.splitlines())


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def value_of(node):
    try:
        return node.queryValue().currentValue
    except NotImplementedError:
        return None


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def find(node, role, name):
    """The first object of `role` and `name` below `node`, depth first."""
    for child in children(node):
        if child.getRoleName() == role and child.name == name:
            return child
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def result(node, name):
    """The result label `name` below `node`: a label that is a live region."""
    for child in children(node):
        if (child.getRoleName() == "label" and child.name == name and
                "container-live:polite" in child.getAttributes()):
            return child
        found = result(child, name)
        if found is not None:
            return found
    return None


def show(node, depth=0):
    line = "  " * depth + "%s \"%s\"" % (node.getRoleName(), node.name)
    text, value = text_of(node), value_of(node)
    if text is not None and text != node.name:
        line += " text=\"%s\"" % text
    if value is not None:
        line += " value=%g" % value
    if node.description:
        line += " description=\"%s\"" % node.description
    marks = sorted(states(node) & {"focused", "checked", "selected", "showing",
                                    "invalid entry", "editable", "focusable"})
    print(line + " [" + ", ".join(marks) + "]")
    for child in children(node):
        show(child, depth + 1)


events = []


def on_event(event):
    try:
        events.append((event.type, event.source.getRoleName(), event.source.name,
                       event.detail1, event.any_data))
    except Exception:  # an object gone before its event was read
        pass


def heard(kind, role, name, detail1=None, data=None):
    return any(e[0] == kind and e[1] == role and e[2] == name and
               (detail1 is None or e[3] == detail1) and (data is None or e[4] == data)
               for e in events)


pyatspi.Registry.registerEventListener(
    on_event, "object:state-changed:focused", "object:state-changed:showing",
    "object:state-changed:invalid-entry", "object:text-changed:insert",
    "object:property-change:accessible-value", "object:state-changed:selected")

def set_status(name, on):
    """Sets a property of the accessibility bus's status (org.a11y.Status), as a screen reader
    does when it starts."""
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                    "string:org.a11y.Status", "string:" + name,
                    "variant:boolean:" + ("true" if on else "false")],
                   check=True, stdout=subprocess.DEVNULL)


def start():
    # A private single-instance lock: other runs may be going on.
    return subprocess.Popen([STAVIK], env=dict(os.environ, XDG_RUNTIME_DIR=tempfile.mkdtemp()))


def bridge_loaded(process):
    with open("/proc/%d/maps" % process.pid) as maps:
        return "libatk-bridge" in maps.read()


def application(process):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if app is not None and app.name == "Stavik" and app.get_process_id() == process.pid:
            return app
    return None


set_status("IsEnabled", False)
set_status("ScreenReaderEnabled", False)
program = start()
try:
    shown = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                            str(program.pid), "--name", "^About$"], capture_output=True,
                           timeout=30).returncode == 0
    check(shown, "the window shows while no assistive technology is on")
    pump(1)
    check(not bridge_loaded(program) and application(program) is None,
          "the bridge is not loaded while no assistive technology is on")
    set_status("ScreenReaderEnabled", True)
    if not wait_for(lambda: application(program) is not None, 30):
        print("FAILED: the program never appeared on the accessibility bus")
        sys.exit(1)
    app = application(program)
    check(app.getRoleName() == "application", "the program is an application")

    # The about box shows over the window at start: a modal dialog; its OK button's action
    # closes it and the window becomes active.
    about = find(app, "dialog", "About")
    check(about is not None and "modal" in states(about), "the about box is a modal dialog")
    ok = find(about, "push button", "OK") if about else None
    check(about is not None and find(about, "link", "Stavik home page") is not None,
          "the about box's web address is a link")
    check(ok is not None and "focused" in states(ok), "the about box's OK button has the focus")
    window = find(app, "frame", "Stavik")
    check(window is not None, "the window is a frame named Stavik")
    if ok is None or window is None:
        sys.exit(1)
    ok.queryAction().doAction(0)
    check(wait_for(lambda: "showing" not in states(about) and "active" in states(window)),
          "the OK button's action closes the about box")

    tab_list = [c for c in children(window) if c.getRoleName() == "page tab list"]
    check(len(tab_list) == 1, "the window holds one page tab list")
    tabs = children(tab_list[0]) if tab_list else []
    check([t.name for t in tabs] == TABS, "the page tabs carry the tab captions in order")
    check([t.getRoleName() for t in tabs] == ["page tab"] * 4, "each tab is a page tab")
    check(find(window, "push button", "Info") is not None and
          find(window, "push button", "Exit") is not None, "Info and Exit are push buttons")
    prob_chart = find(window, "image", "probability chart")
    crit_chart = find(window, "image", "critical value chart")
    check(prob_chart is not None and crit_chart is not None, "both charts are named images")

    # Every tab, selected through its page tab's action: the fields and results as the
    # headless program computes them.
    fields = [  # tab, role, name, result labels
        (0, "entry", "z-statistic (crit. value)", "niProbZCrit"),
        (0, "entry", "level of signif.", "niCritZProb"),
        (1, "spin button", "deg. of freedom (probability)", "niProbXdf"),
        (1, "entry", "chi square statistic", "niProbXcrit"),
        (1, "spin button", "deg. of freedom (critical value)", "niCritXDF"),
        (1, "entry", "level of signif.", "niCritXAlpha"),
        (2, "spin button", "deg. of freedom (probability)", "niProbTDF"),
        (2, "entry", "t-statistic (crit. value)", "niProbTCrit"),
        (2, "spin button", "deg. of freedom (critical value)", "niCritTDF"),
        (3, "spin button", "deg. of freedom 1 (probability)", "niProbFdf1"),
        (3, "spin button", "deg. of freedom 2 (probability)", "niProbFdf2"),
        (3, "spin button", "deg. of freedom 1 (critical value)", "niCritFdf1"),
        (3, "spin button", "deg. of freedom 2 (critical value)", "niCritFdf2"),
        (3, "entry", "level of signif.", "niCritFAlpha"),
    ]
    results = [
        (0, "alpha", "NLProbZ"), (0, "critical z value (upper)", "NLCritZ"),
        (1, "alpha", "NLProbX"), (1, "critical chi-square value (upper)", "NLCritX"),
        (2, "alpha", "NLProbT"), (2, "critical t value (upper)", "NLCritT"),
        (3, "alpha", "NLProbF"), (3, "critical F value (upper)", "NLCritF"),
    ]
    densities = ["Standard normal density", "Chi-square density", "Student's t density",
                 "F density"]
    for index, tab in enumerate(tabs):
        if index > 0:
            tab.queryAction().doAction(0)
        check(wait_for(lambda: "selected" in states(tab)), "tab %s is selected" % tab.name)
        expected = headless("tab %d\nprint %s\nprint %s\nprint %s\n" % (
            index, " ".join(f[3] + ".Text" for f in fields if f[0] == index),
            " ".join(r[2] + ".DisplayText" for r in results if r[0] == index),
            "RCProb.AccessibleDescription RCCRit.AccessibleDescription"))
        for _, role, name, control in (f for f in fields if f[0] == index):
            node = find(tab, role, name)
            check(node is not None, "%s: %s \"%s\"" % (tab.name, role, name))
            if node is None:
                continue
            check(text_of(node) == expected[control + ".Text"],
                  "%s: \"%s\" shows %s" % (tab.name, name, expected[control + ".Text"]))
            check("editable" in states(node) and "showing" in states(node),
                  "%s: \"%s\" is editable and showing" % (tab.name, name))
            if role == "spin button":
                check(value_of(node) == float(expected[control + ".Text"]),
                      "%s: \"%s\" has the value %s" % (tab.name, name,
                                                       expected[control + ".Text"]))
        for _, name, control in (r for r in results if r[0] == index):
            node = result(tab, name)
            check(node is not None and text_of(node) == expected[control + ".DisplayText"],
                  "%s: the label \"%s\" reads %s" % (tab.name, name,
                                                     expected[control + ".DisplayText"]))
        check(wait_for(lambda: prob_chart.description == expected["RCProb.AccessibleDescription"]
                       and crit_chart.description == expected["RCCRit.AccessibleDescription"]),
              "%s: the charts describe what they show" % tab.name)
        check(prob_chart.description.startswith(densities[index]),
              "%s: the chart names the %s" % (tab.name, densities[index]))
        one = find(tab, "radio button", "one sided")
        two = find(tab, "radio button", "two sided")
        check(one is not None and two is not None and "checked" in states(one) and
              "checked" not in states(two), "%s: one sided is the checked radio button" % tab.name)

    # The chi-square tab, as the user works in it.
    chi = tabs[1]
    chi.queryAction().doAction(0)
    check(wait_for(lambda: "selected" in states(chi)), "the chi-square tab is selected again")
    df = find(chi, "spin button", "deg. of freedom (probability)")
    alpha = result(chi, "alpha")
    before = text_of(alpha)
    df.queryComponent().grabFocus()
    check(wait_for(lambda: heard("object:state-changed:focused", "spin button",
                                 "deg. of freedom (probability)", 1)),
          "the field announces that it has the focus")
    pump(0.5)
    window_id = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(program.pid), "--name", "^Stavik$"], capture_output=True,
                               text=True).stdout.split()
    check(len(window_id) >= 1, "xdotool finds the window")
    if window_id:
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id[0]], check=False)
    now = headless("tab 1\nset niProbXdf 7\nprint NLProbX.DisplayText\n")["NLProbX.DisplayText"]
    check(now != before, "the new degrees of freedom change the result")
    del events[:]
    subprocess.run(["xdotool", "key", "End", "BackSpace", "7"], check=True)
    check(wait_for(lambda: heard("object:text-changed:insert", "label", "alpha", data=now)),
          "the result label announces its new value %s" % now)
    check(heard("object:text-changed:insert", "spin button", "deg. of freedom (probability)",
                data="7"), "the field announces its new text")
    check(heard("object:property-change:accessible-value", "spin button",
                "deg. of freedom (probability)"), "the field announces its new value")
    check(value_of(df) == 7, "the field's value is 7")

    notice = children(prob_chart)
    check(len(notice) == 1 and notice[0].getRoleName() == "notification" and
          "showing" not in states(notice[0]), "a valid chart shows no notice")
    subprocess.run(["xdotool", "key", "BackSpace", "0"], check=True)
    check(wait_for(lambda: heard("object:state-changed:invalid-entry", "spin button",
                                 "deg. of freedom (probability)", 1)),
          "the field announces that it holds an invalid entry")
    check(wait_for(lambda: any(e[0] == "object:state-changed:showing" and
                               e[1] == "notification" and e[3] == 1 for e in events)),
          "the chart's notice appears")
    check(notice and notice[0].name == "Invalid parameters", "the notice says why")
    check(text_of(alpha) == "", "the result is empty while the entry is invalid")
    print("\nThe chi-square tab with an invalid entry, as a screen reader reads it:")
    show(chi)
    show(prob_chart)
    subprocess.run(["xdotool", "key", "BackSpace", "5"], check=True)
    check(wait_for(lambda: heard("object:state-changed:invalid-entry", "spin button",
                                 "deg. of freedom (probability)", 0)),
          "the field's warning goes")
    check(wait_for(lambda: any(e[0] == "object:state-changed:showing" and
                               e[1] == "notification" and e[3] == 0 for e in events)),
          "the chart's notice goes")
    print("\nThe chi-square tab, as a screen reader reads it:")
    show(chi)
    show(prob_chart)
    show(crit_chart)

    # Every action without a mouse: F1 opens the about box, Enter closes it, Ctrl+Q ends the
    # program.
    subprocess.run(["xdotool", "key", "F1"], check=True)
    check(wait_for(lambda: "showing" in states(about)), "F1 opens the about box")
    subprocess.run(["xdotool", "key", "Return"], check=True)
    check(wait_for(lambda: "showing" not in states(about)), "Enter closes the about box")
    if window_id:
        subprocess.run(["xdotool", "windowfocus", "--sync", window_id[0]], check=False)
    subprocess.run(["xdotool", "key", "ctrl+q"], check=True)
    try:
        check(program.wait(15) == 0, "Ctrl+Q ends the program")
    except subprocess.TimeoutExpired:
        check(False, "Ctrl+Q ends the program")

    # A screen reader that was there first: the window is on the bus from the start, with its
    # about box.
    program = start()
    check(wait_for(lambda: application(program) is not None and
                   find(application(program), "dialog", "About") is not None, 30),
          "a window started while a screen reader is on appears on the bus")
finally:
    if program.poll() is None:
        program.kill()
        program.wait()

if failures:
    print("%d check(s) failed" % len(failures))
    sys.exit(1)
print("\nthe window read through the accessibility bus as expected")
