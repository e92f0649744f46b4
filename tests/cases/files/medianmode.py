def result(median, mode):
    return "メジアン = %d\nモード = %d\n" % (median, mode)


CASES = [case(name="data %r" % data, files={"data.txt": data}, stdout=result(median, mode))
         for data, median, mode in [
    ("1 2 2 3 3 3 4\n", 3, 3),
    ("1 1 2 2 3\n", 2, 1),          # of two runs of the same length, the first
    ("1 2 3 4\n", 3, 1),            # the upper middle value; no value repeats
    ("5", 5, 5),
    ("5 1 3\n", 1, 5),              # taken in file order, not sorted
    ("-7\r\n-7\r\n\t0 2147483647\r\n", 0, -7),
    ("99999999999\n", 1215752191, 1215752191),   # the low 32 bits
    ("3 5 x 7\n", 5, 3),            # a word ends the data
    (b"1 2 \x82\xa0\xff 3 3 3\n", 2, 1),   # so do bytes from 0x80
    (b"1 2\x1a 3 3 3\n", 2, 1),     # a Ctrl+Z byte ends it too
    ("", 0, 0),                     # no number at all
    ("word 1 2\n", 0, 0),
]] + [
    case(name="99 values are evaluated", files={"data.txt": " ".join(str(i) for i in range(1, 100))},
         stdout=result(50, 1)),
    case(name="100 values are too many", files={"data.txt": " ".join(str(i) for i in range(1, 101))},
         stdout="データ数が100を超えました。\n", status=1),
    case(name="far more values", files={"data.txt": "7\n" * 5000},
         stdout="データ数が100を超えました。\n", status=1),
    case(name="no data.txt", stdout="File open error.\n", status=1),
]
