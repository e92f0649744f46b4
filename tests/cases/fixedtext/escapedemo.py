EXPECTED = ("これは\tエスケープシーケンスの確認です。\n"
            "\"も'もエスケープシーケンスで表示します。\n"
            "\\nを使わないと一行に続けて表示されます。\n"
            "\\nを使うと、\n改行します。\n"
            "\\bでは表示位置を戻します。a\bb\bc\bd\be\bf\bg"
            "\n警告音も聞こえますか?\a\a\a\a\a")

CASES = [
    case(name="eight texts; ends with five bells and no newline", stdout=EXPECTED),
    # The bytes that matter, spelled out: lone 0x5C before n, 表 as 95 5C, 220 bytes in all.
    case(name="byte level", stdout=(
        "これは\tエスケープシーケンスの確認です。\r\n".encode("cp932")
        + b"\"\x82\xe0'\x82\xe0" + "エスケープシーケンスで".encode("cp932") + b"\x95\x5c"
        + "示します。\r\n".encode("cp932")
        + b"\x5cn" + "を使わないと一行に続けて".encode("cp932") + b"\x95\x5c" + "示されます。\r\n".encode("cp932")
        + b"\x5cn" + "を使うと、\r\n改行します。\r\n".encode("cp932")
        + b"\x5cb" + "では".encode("cp932") + b"\x95\x5c" + "示位置を戻します。".encode("cp932")
        + b"a\x08b\x08c\x08d\x08e\x08f\x08g\r\n" + "警告音も聞こえますか?".encode("cp932") + b"\x07" * 5)),
]
assert len(CASES[1]["stdout"]) == 220
