CASES = [
    case(name="each name backwards, every line ending in a newline",
         stdout="der\negnaro\nwolley hsineerg\nknip\nneerg krad\nwolley nomel\netihw\n"),
]
