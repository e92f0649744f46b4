import os

# The same search dialogue and table as empsearch, found another way: the same cases.
with open(os.path.join(os.path.dirname(__file__), "empsearch.py"), encoding="utf-8") as f:
    exec(f.read())
