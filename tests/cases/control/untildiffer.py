ASK = "数字を2つ入力してください。＞ "
DIFFER = "値が異なります。\n"

CASES = [
    case(name="3 3, 5 5, 5 6: three requests, then the message",
         stdin="3 3\n5 5\n5 6\n", stdout=ASK * 3 + DIFFER),
    case(name="the first pass always runs; a differing first pair ends it",
         stdin="1 2\n", stdout=ASK + DIFFER),
    case(name="0 0 counts as equal", stdin="0 0\n0 1\n", stdout=ASK * 2 + DIFFER),
    case(name="the two numbers may come on two lines", stdin="4\n4\n4\n9\n", stdout=ASK * 2 + DIFFER),
    case(name="numbers that are equal in their low 32 bits are equal",
         stdin="4294967296 0\n-1 4294967295\n1 -1\n", stdout=ASK * 3 + DIFFER),
    case(name="end of input while they are equal ends without the message",
         stdin="7 7\n", stdout=ASK * 2),
    case(name="no input at all", stdin="", stdout=ASK),
    # once the input has ended no request comes
    case(name="end of input after one number of a pair",
         stdin="8", stdout=ASK),
    case(name="end of input after one number and a newline", stdin="8\n", stdout=ASK),
    case(name="an equal pair that ends the input", stdin="7 7", stdout=ASK),
    case(name="a last line that is not two numbers", stdin="3 3\nabc", stdout=ASK * 2),
    case(name="a line that is not two numbers is dropped and asked again",
         stdin="x y\n1 z\n2 2\n2 3\n", stdout=ASK * 4 + DIFFER),
    case(name="bytes 0x80 to 0xFF", stdin=b"\xff\xfe\n\x82\xa0 1\n1 5\n", stdout=ASK * 3 + DIFFER),
]
