# The first draws after start-up are 130, 10982, 1090, 11656, 7117, 17595,
# 6415, 22948, 31126 and 9004.
CASES = [
    case(name="the same ten numbers every run, a blank after each, no newline",
         stdout=b"1 3 1 7 8 6 6 9 7 5 "),
]
