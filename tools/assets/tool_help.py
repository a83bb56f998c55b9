"""Every asset tool answers --help (or -h) with its usage, its module text, and exit 0, before it
writes anything."""
import sys


def answer_help(doc):
    if any(arg in ("--help", "-h") for arg in sys.argv[1:]):
        print((doc or "").strip() or "usage: python3 " + sys.argv[0])
        sys.exit(0)
