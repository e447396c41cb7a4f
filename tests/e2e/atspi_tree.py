"""Lists the accessible tree of the application named on the command line, as
a screen reader finds it over AT-SPI: one line per object, ROLE<TAB>NAME<TAB>
VALUE<TAB>TEXT<TAB>DESCRIPTION<TAB>STATES, indented by depth. VALUE is the
number of the object's value, TEXT its text (the first 40 characters) and
STATES the words "focusable" and "focused" where they hold. Exits 1 if no such
application is on the bus."""
import sys

import pyatspi


def value_of(node):
    try:
        return str(node.queryValue().currentValue)
    except NotImplementedError:
        return ""


def text_of(node):
    try:
        text = node.queryText()
    except NotImplementedError:
        return ""
    return text.getText(0, min(text.characterCount, 40))


def states_of(node):
    states = node.getState()
    return " ".join(word for word, state in (("focusable", pyatspi.STATE_FOCUSABLE),
                                             ("focused", pyatspi.STATE_FOCUSED))
                    if states.contains(state))


def walk(node, depth, out):
    if node is None:
        return
    cleaned = [str(part).replace("\t", " ").replace("\n", " ")
               for part in (node.getRoleName(), node.name, value_of(node), text_of(node), node.description,
                            states_of(node))]
    out.append("  " * depth + "\t".join(cleaned))
    for index in range(node.childCount):
        walk(node.getChildAtIndex(index), depth + 1, out)


def main():
    wanted = sys.argv[1]
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == wanted:
            lines = []
            walk(application, 0, lines)
            print("\n".join(lines))
            return 0
    return 1


sys.exit(main())
