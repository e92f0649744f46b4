CASES = [
    case(name="the value 123, then its address as 8 upper-case hex digits",
         stdout_regex=r"aの値       : 123\naのアドレス : [0-9A-F]{8}\n"),
]
