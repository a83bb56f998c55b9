"""The sound recipes draw their random numbers in the recipe's own shell. Bash gives every
subshell a fresh random seed, so a RANDOM read inside $( ... ) differs from build to build and
the sound with it; this check names each such read.
    recipe_draws_check.py FILE...      exit 1 and a line per read found inside $( ... )"""
import sys


def reads_in_subshells(text):
    """(line, column) of every RANDOM read inside a command substitution."""
    found = []
    # Contexts from the outside in: "cmd" $( ... ), "arith" $(( ... )) or (( ... )), "dq" a
    # double-quoted text, "sq" a single-quoted one.
    stack = []
    line, col, i = 1, 1, 0

    def step(n=1):
        nonlocal i, col
        i += n
        col += n

    while i < len(text):
        c = text[i]
        top = stack[-1] if stack else None
        if c == "\n":
            line, col, i = line + 1, 1, i + 1
            continue
        if top == "sq":
            if c == "'":
                stack.pop()
            step()
            continue
        if c == "\\":
            step(2)
            continue
        if text.startswith("RANDOM", i) and "cmd" in stack:
            found.append((line, col))
            step(6)
            continue
        if text.startswith("$((", i):
            stack.append("arith")
            step(3)
        elif text.startswith("$(", i):
            stack.append("cmd")
            step(2)
        elif top == "dq":
            if c == '"':
                stack.pop()
            step()
        elif c == "'":
            stack.append("sq")
            step()
        elif c == '"':
            stack.append("dq")
            step()
        elif text.startswith("((", i) and top != "arith":
            stack.append("arith")
            step(2)
        elif top == "arith" and text.startswith("))", i):
            stack.pop()
            step(2)
        elif c == ")" and top == "cmd":
            stack.pop()
            step()
        elif c == "#" and (i == 0 or text[i - 1] in " \t\n;(") and top != "arith":
            while i < len(text) and text[i] != "\n":
                step()
        else:
            step()
    return found


def main():
    if any(arg in ("--help", "-h") for arg in sys.argv[1:]) or len(sys.argv) < 2:
        print(__doc__.strip())
        sys.exit(0 if len(sys.argv) > 1 else 2)
    bad = 0
    for path in sys.argv[1:]:
        with open(path, encoding="utf-8") as f:
            for line, col in reads_in_subshells(f.read()):
                print(f"{path}:{line}:{col}: RANDOM read inside $( ... ): draw it into a "
                      "variable first, in the recipe's own shell")
                bad += 1
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
