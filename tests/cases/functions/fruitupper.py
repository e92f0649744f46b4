CASES = [
    # persimmon fills its row of 10 bytes with its NUL: nothing may run into the next row.
    case(name="each name as stored, then in capitals",
         stdout="persimmon => PERSIMMON\napple => APPLE\nchestnut => CHESTNUT\n"),
]
