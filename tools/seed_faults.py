#!/usr/bin/env python3
"""Seeds single-line slips into the game's sources, one at a time, and lists the
ones that no suite catches.

    python3 tools/seed_faults.py [options] PATH...

Each PATH is a source file or a folder of them (src/world, src/render/overlay).
For every file it finds the places where a slip of each kind can be made, takes
up to --per-kind of them, spread over the file, and for each one: writes the
slipped line, builds, runs the suites that can see the file's work, and puts the
line back. A slip is "caught" when a suite fails (or times out), "not built"
when the build fails (the compiler caught it), "not in build" when no target of
the build compiles the file (a *_windows.cpp in a Linux build), and "survived"
otherwise.

The kinds of slip:
  turned     a comparison turned round (< into >=, == into !=)
  boundary   a boundary moved by one (< into <=, >= into >)
  swapped    the first two arguments of a call swapped
  dropped    a statement left out
  constant   a number changed (n into n + 1, a float by a tenth)
  reset      a reset left out (an assignment of 0, false, nullptr or {})
  flag       one operand of a flag set left out (A | B into A)

It writes into the checkout it stands in: run it in a checkout of its own
(git worktree add), not in one whose build another run is using. The file is
always put back, also when the run is interrupted. Results go to
standard output as they come and, as a Markdown table per folder, to --report.
"""

import argparse
import json
import os
import re
import signal
import subprocess
import sys
import time
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

KINDS = ("turned", "boundary", "swapped", "dropped", "constant", "reset", "flag")

# The comparison each one is turned into, and the one a boundary moves it to.
TURNED = {"<": ">=", ">": "<=", "<=": ">", ">=": "<", "==": "!=", "!=": "=="}
BOUNDARY = {"<": "<=", "<=": "<", ">": ">=", ">=": ">"}

COMPARISON = re.compile(r"(?<![<>=!&|+\-*/%^])(<=|>=|==|!=|<|>)(?![<>=])")
NUMBER = re.compile(r"(?<![\w.])(\d+\.\d*f?|\d+f|\d+)(?![\w.])")
RESET = re.compile(r"^\s*[\w.\->\[\]]+\s*=\s*(0|0\.0f?|false|nullptr|\{\})\s*;\s*$")
FLAG = re.compile(r"(\b[A-Za-z_][\w:]*\b)\s*\|\s*(\b[A-Za-z_][\w:]*\b)")
CALL = re.compile(r"\b([a-z][A-Za-z0-9_]*)\(([^(),]+),\s*([^(),]+)([,)])")
PARAMETER = re.compile(r"^(const\s+)?[\w:<>]+[\s&*]+\w+$")
STATEMENT = re.compile(r"^(?!\s*(return|case|default|break|continue|else)\b)\s*[^{}#/]*;\s*$")
DECLARATION = re.compile(r"^(?!\s*(return|delete|throw|else|goto)\b)"
                         r"\s*(const\s+|static\s+|constexpr\s+|inline\s+)*[A-Za-z_][\w:<>,\s*&]*\s+[\w*&]+\s*(=|\{|\[|;|\()")
# a guard that holds a lock for its scope: a declaration, but leaving it out is a slip
GUARD = re.compile(r"\b(lock_guard|scoped_lock|unique_lock)\b")
# a template's argument list (std::min<uint64_t>, reinterpret_cast<F>): its brackets compare nothing
TEMPLATE_ARGUMENTS = re.compile(r"(?<=\w)<[\w:\s,*&]*>")
# a case label or a compiler attribute: a number there is no value to change; nor is an
# array's size in a declaration, nor any number of a function's declaration
NOT_A_VALUE = re.compile(r"\bcase\s+\d+\s*:|__attribute__\s*\(\(.*?\)\)")
ARRAY_SIZE = re.compile(r"\[\s*\w+\s*\]")
PROTOTYPE = re.compile(r"^[^=]*\)\s*(const\s*)?;\s*$")


@dataclass
class Slip:
    path: Path
    line: int  # 0-based
    kind: str
    before: str
    after: str
    result: str = ""


@dataclass
class FolderCount:
    seeded: int = 0
    caught: int = 0
    not_built: int = 0
    not_in_build: int = 0
    survived: list = field(default_factory=list)


def code_part(line):
    """The line without its comment and with string and character literals blanked,
    so that slips are only sought in code."""
    out, i, quote = [], 0, None
    while i < len(line):
        c = line[i]
        if quote:
            if c == "\\":
                out.append("  ")
                i += 2
                continue
            out.append(" " if c != quote else c)
            if c == quote:
                quote = None
        elif c in "\"'":
            quote = c
            out.append(c)
        elif line.startswith("//", i) or line.startswith("/*", i):
            break
        else:
            out.append(c)
        i += 1
    return "".join(out)


def blanked(code, pattern):
    """The code with every match of pattern blanked, keeping the columns."""
    return pattern.sub(lambda m: " " * len(m.group(0)), code)


def is_template_or_include(code):
    return code.lstrip().startswith("#") or "template" in code or "static_cast<" in code \
        or "std::" in code and "<" in code and ">" in code and "(" not in code


def slips_in_line(path, number, line, in_comment):
    """Every slip of every kind that this line allows."""
    code = code_part(line)
    if in_comment or not code.strip() or is_template_or_include(code):
        return []
    found = []
    compared = blanked(code, TEMPLATE_ARGUMENTS)
    valued = blanked(code, NOT_A_VALUE)
    if DECLARATION.match(code):
        valued = blanked(valued, re.compile(r"\d") if PROTOTYPE.match(code) else ARRAY_SIZE)

    for m in COMPARISON.finditer(compared):
        op = m.group(1)
        # a lone < or > next to a name and a type is a template, not a comparison
        near = compared[m.start() - 1:m.end() + 20]
        if op in "<>" and re.search(r"\w<\w|>\s*[\w&*]*\s*\w+\s*[;=({]", near):
            continue
        if "->" in code[m.start() - 1:m.end() + 1]:
            continue
        for kind, table in (("turned", TURNED), ("boundary", BOUNDARY)):
            if op in table:
                found.append(Slip(path, number, kind, line,
                                  line[:m.start()] + table[op] + line[m.end():]))

    for m in NUMBER.finditer(valued):
        text = m.group(1)
        if "." in text:
            value = float(text.rstrip("f"))
            changed = repr(round(value * 1.1 if value else 0.1, 6)) + ("f" if text.endswith("f") else "")
        elif text.endswith("f"):
            changed = str(int(text[:-1]) + 1) + "f"
        else:
            changed = str(int(text) + 1)
        found.append(Slip(path, number, "constant", line, line[:m.start()] + changed + line[m.end():]))

    if RESET.match(code):
        found.append(Slip(path, number, "reset", line, ""))
    elif STATEMENT.match(code) and (not DECLARATION.match(code) or GUARD.search(code)) \
            and code.count("(") == code.count(")"):
        found.append(Slip(path, number, "dropped", line, ""))

    for m in FLAG.finditer(code):
        if "||" in code[m.start():m.end()]:
            continue
        found.append(Slip(path, number, "flag", line, line[:m.start()] + m.group(1) + line[m.end():]))

    for m in CALL.finditer(code):
        first, second = m.group(2).strip(), m.group(3).strip()
        # a parameter list (Cat& cat, World& world) is a declaration, not a call; a brace
        # means the match cut a braced value ({0, 0, 0, 140}) in two
        if first == second or PARAMETER.match(first) or PARAMETER.match(second) \
                or "{" in first + second or "}" in first + second:
            continue
        # the arguments as written: the code has its string literals blanked
        start, end = m.start(2), m.end(3)
        first, second = line[m.start(2):m.end(2)].strip(), line[m.start(3):m.end(3)].strip()
        swapped = line[:start] + second + ", " + first + line[end:]
        found.append(Slip(path, number, "swapped", line, swapped))
    return found


def slips_in_file(path, kinds, per_kind):
    """Up to per_kind slips of each kind, spread evenly over the file."""
    lines = path.read_text().splitlines(keepends=True)
    by_kind = {k: [] for k in kinds}
    in_comment = False
    for number, line in enumerate(lines):
        stripped = line.strip()
        starts_comment = stripped.startswith("/*")
        for slip in slips_in_line(path, number, line, in_comment or starts_comment):
            if slip.kind in by_kind:
                by_kind[slip.kind].append(slip)
        if starts_comment and "*/" not in stripped:
            in_comment = True
        elif in_comment and "*/" in stripped:
            in_comment = False
    chosen = []
    for kind in kinds:
        candidates = by_kind[kind]
        if len(candidates) <= per_kind:
            chosen += candidates
        else:
            step = len(candidates) / per_kind
            chosen += [candidates[int(i * step + step / 2)] for i in range(per_kind)]
    return sorted(chosen, key=lambda s: (s.line, s.kind))


def suites_for(path):
    """The suites that can see a file's work: pictures for the drawing, the real
    binary for the shell and the platform."""
    parts = path.relative_to(ROOT).parts
    layer = parts[1] if len(parts) > 2 else ""
    if layer == "render":
        return ["unit", "pixel"]
    if layer in ("shell", "platform", "render_and_shell"):
        return ["unit", "pixel", "e2e"]
    return ["unit"]


def run(command, timeout, log):
    with open(log, "ab") as out:
        try:
            return subprocess.run(command, cwd=ROOT, stdout=out, stderr=subprocess.STDOUT,
                                  timeout=timeout).returncode
        except subprocess.TimeoutExpired:
            return -1


def suite_command(suite, build, jobs):
    sound = ["bash", "tests/support/with-sound-server.sh"]
    ctest = ["ctest", "--test-dir", str(build), "--stop-on-failure", "--timeout", "300"]
    if suite == "unit":
        return sound + ctest + ["-L", "unit", "-j", str(jobs)]
    if suite == "pixel":
        return ctest + ["-R", "^pixel_tests$"]
    return ctest + ["-L", "e2e", "-E", "^pixel_tests$", "-j", str(jobs)]


def compiled_sources(build):
    """The sources the build compiles, from its compilation database."""
    with open(build / "compile_commands.json") as database:
        return {Path(entry["directory"], entry["file"]).resolve() for entry in json.load(database)}


def try_slip(slip, build, jobs, suites, log):
    """Seeds one slip, builds and tests; always puts the file back."""
    original = slip.path.read_text()
    lines = original.splitlines(keepends=True)
    lines[slip.line] = slip.after
    try:
        slip.path.write_text("".join(lines))
        # a source no target of this build compiles (the Windows half of the platform on Linux)
        if slip.path.suffix in (".cpp", ".c") and slip.path.resolve() not in compiled_sources(build):
            return "not in build"
        if run(["cmake", "--build", str(build), "-j", str(jobs)], 1800, log) != 0:
            return "not built"
        for suite in suites:
            if run(suite_command(suite, build, jobs), 3600, log) != 0:
                return "caught"
        return "survived"
    finally:
        slip.path.write_text(original)


def shown(slip):
    """The slipped line, or the line left out."""
    return slip.after.strip() or "(left out) " + slip.before.strip()


def source_files(paths):
    for p in paths:
        p = (ROOT / p).resolve() if not Path(p).is_absolute() else Path(p)
        if p.is_dir():
            yield from sorted(q for q in p.rglob("*") if q.suffix in (".cpp", ".h", ".c"))
        else:
            yield p


def write_report(report, counts, slips):
    with open(report, "w") as out:
        out.write("| folder | seeded | caught | not built | not in build | survived |\n"
                  "|---|---|---|---|---|---|\n")
        for folder, c in sorted(counts.items()):
            out.write(f"| {folder} | {c.seeded} | {c.caught} | {c.not_built} | {c.not_in_build} "
                      f"| {len(c.survived)} |\n")
        out.write("\n## Survivors\n\n")
        for s in slips:
            if s.result == "survived":
                rel = s.path.relative_to(ROOT)
                after = s.after.strip() or "(line left out)"
                out.write(f"- `{rel}:{s.line + 1}` {s.kind}: `{s.before.strip()}` -> `{after}`\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("paths", nargs="+")
    parser.add_argument("--kinds", default=",".join(KINDS), help="comma-separated kinds (default: all)")
    parser.add_argument("--per-kind", type=int, default=2, help="slips of each kind per file (default 2)")
    parser.add_argument("--build", default="build-seed", help="the build folder it builds and tests in")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--suites", help="comma-separated suites for every file (unit, pixel, e2e); "
                                         "default: by the file's layer")
    parser.add_argument("--report", default="build-seed/seeded-faults.md")
    parser.add_argument("--list", action="store_true", help="only list the slips it would seed")
    args = parser.parse_args()

    kinds = [k for k in args.kinds.split(",") if k]
    unknown = set(kinds) - set(KINDS)
    if unknown:
        parser.error(f"unknown kinds: {', '.join(sorted(unknown))}")
    build = (ROOT / args.build).resolve()
    files = list(source_files(args.paths))
    slips = [s for f in files for s in slips_in_file(f, kinds, args.per_kind)]
    if args.list:
        for s in slips:
            print(f"{s.path.relative_to(ROOT)}:{s.line + 1} {s.kind}: {shown(s)}")
        return 0

    if not (build / "build.ninja").exists():
        subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build), "-G", "Ninja",
                        "-DCMAKE_BUILD_TYPE=RelWithDebInfo"], check=True, stdout=subprocess.DEVNULL)
    log = build / "seeded-faults.log"
    if run(["cmake", "--build", str(build), "-j", str(args.jobs)], 3600, log) != 0:
        print("seed-faults: the tree does not build as it is; see " + str(log), file=sys.stderr)
        return 1
    # a suite that fails on the untouched tree would count every slip as caught
    needed = args.suites.split(",") if args.suites else sorted({x for s in slips for x in suites_for(s.path)})
    for suite in needed:
        began = time.time()
        if run(suite_command(suite, build, args.jobs), 3600, log) != 0:
            print(f"seed-faults: the {suite} suite fails on the tree as it is; see {log}", file=sys.stderr)
            return 1
        print(f"seed-faults: the {suite} suite passes unseeded in {time.time() - began:.0f}s", flush=True)

    # an interrupt lands between files' writes: try_slip's finally puts the line back
    signal.signal(signal.SIGTERM, lambda *_: (_ for _ in ()).throw(KeyboardInterrupt()))
    counts = {}
    started = time.time()
    try:
        for i, slip in enumerate(slips, 1):
            suites = args.suites.split(",") if args.suites else suites_for(slip.path)
            slip.result = try_slip(slip, build, args.jobs, suites, log)
            folder = str(slip.path.relative_to(ROOT).parent)
            c = counts.setdefault(folder, FolderCount())
            c.seeded += 1
            c.caught += slip.result == "caught"
            c.not_built += slip.result == "not built"
            c.not_in_build += slip.result == "not in build"
            if slip.result == "survived":
                c.survived.append(slip)
            print(f"[{i}/{len(slips)} {time.time() - started:.0f}s] {slip.result:9} "
                  f"{slip.path.relative_to(ROOT)}:{slip.line + 1} {slip.kind}: "
                  f"{shown(slip)}", flush=True)
    except KeyboardInterrupt:
        print("seed-faults: interrupted; the file was put back", file=sys.stderr)
    finally:
        # the build of the untouched tree again, so that the folder is left as found
        run(["cmake", "--build", str(build), "-j", str(args.jobs)], 3600, log)
        write_report(args.report, counts, slips)
    print(f"seed-faults: report in {args.report}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
