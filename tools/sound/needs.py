"""Stops a recipe at once, with the command that installs what it lacks, rather than part-way with an import error."""

import importlib.util
import shutil
import sys
from pathlib import Path

# Debian 12's package for each module and program.
MODULES = {"numpy": "python3-numpy", "scipy": "python3-scipy"}
PROGRAMS = {"oggenc": "vorbis-tools", "flite": "flite"}


def require(*programs):
    missing = [package for module, package in MODULES.items() if importlib.util.find_spec(module) is None]
    missing += [PROGRAMS[program] for program in programs if shutil.which(program) is None]
    if missing:
        sys.exit(f"{Path(sys.argv[0]).name} needs {', '.join(missing)}. As root, run: apt-get install {' '.join(missing)}")
