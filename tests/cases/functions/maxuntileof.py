HEAD = "整数値を入力してください。（終了条件：Ctrl+Z）\n"
ASK = "＞ "


def result(n):
    return "最大値は%dです。\n" % n


CASES = [case(name="input %r" % (stdin,), stdin=stdin, stdout=HEAD + ASK * asks + result(n))
         for stdin, asks, n in [
             ("3\n9\n-2\n", 4, 9),
             ("-5\n", 2, -5),
             ("-2147483648\n", 2, -2147483648),
             ("2147483647\n-2147483648\n", 3, 2147483647),
             # The static maximum keeps a larger earlier value.
             ("5\n1\n", 3, 5),
             # Every number read is followed by a prompt, also a last one with no
             # line end after it, where the input is known to end at once.
             ("-7 -3 -9", 4, -3),
             ("3\n9\n-2", 4, 9),
             ("-5", 2, -5),
             # Ctrl+Z ends the input: what follows it is never read.
             ("3\n9\n\x1a\n50\n", 3, 9),
             # Ctrl+Z on the line of the last number: that number still gets its prompt.
             ("3\n9\x1a", 3, 9),
             ("3\r\n-2\x1a\r\n50\r\n", 3, 3),
             # A word is dropped with the rest of its line and asked for again.
             ("3\nabc\n7\n", 4, 7),
             ("4\n12 x 99\n8\n", 5, 12),
             ("x\n", 2, -2147483648),
             ("5\nx", 2, 5),
         ]] + [
    # Before any number the maximum is the smallest int, where the running maximum starts.
    case(name="no input at all", stdin="", stdout=HEAD + ASK + result(-2147483648)),
]
