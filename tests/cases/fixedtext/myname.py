CASES = [
    case(name="one line, 26 bytes with CR LF", stdout="私の名前は森野春香です。\n"),
    case(name="arguments and input change nothing", args=["x", "y"], stdin="abc\n",
         stdout="私の名前は森野春香です。\n"),
]
