CASES = [
    case(name="sizes of the target's int, char and double",
         stdout="変数の大きさを調べます。\n"
                "int型の変数 i は 4バイト です。\n"
                "char型の変数 ch は 1バイト です。\n"
                "double型の変数 x は 8バイト です。\n"),
]
