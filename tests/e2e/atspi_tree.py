"""Lists the accessible tree of the application named on the command line, as
a screen reader finds it over AT-SPI: one line per object, ROLE<TAB>NAME<TAB>
VALUE<TAB>DESCRIPTION, indented by depth. Exits 1 if no such application is
on the bus."""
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


def walk(node, depth, out):
    if node is None:
        return
    value = value_of(node) or text_of(node)
    cleaned = [str(part).replace("\t", " ").replace("\n", " ")
               for part in (node.getRoleName(), node.name, value, node.description)]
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
