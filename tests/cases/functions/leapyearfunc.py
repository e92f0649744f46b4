import os

# The same dialogue as leapyearinline, with the rule moved into a function: the same cases.
with open(os.path.join(os.path.dirname(__file__), "leapyearinline.py"), encoding="utf-8") as f:
    exec(f.read())
