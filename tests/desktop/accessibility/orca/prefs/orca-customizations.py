# The test reads Orca's debug file while Orca runs, so Orca writes it a line
# at a time instead of in blocks.
import orca.debug

if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
