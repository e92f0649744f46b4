ASK = "あなたの生まれ月を入力してください。＞ "
MORE = "続けますか？(1:yes / 2:no) ＞ "
ERROR = "生まれ月の入力エラーです。\n"
STONES = ["ガーネット", "アメジスト", "アクアマリン", "ダイアモンド", "エメラルド", "ムーンストーン",
          "ルビー", " ペリドット", "サファイア", "オパール", "トパーズ", "トルコ石"]


def line(month):
    return "あなたの誕生石は「%s」です。\n" % STONES[month - 1]


CASES = [
    case(name="all twelve months in one run, answering 1 in between",
         stdin="".join("%d\n1\n" % m for m in range(1, 12)) + "12\n2\n",
         stdout="".join(ASK + line(m) + MORE for m in range(1, 13))),
    case(name="August has the blank after the opening bracket; December none",
         stdin="8\n1\n12\n2\n",
         stdout=ASK + "あなたの誕生石は「 ペリドット」です。\n" + MORE
         + ASK + "あなたの誕生石は「トルコ石」です。\n" + MORE),
    case(name="0, 13 and -1 print the error and ask for the month again, not the question",
         stdin="0\n13\n-1\n3\n2\n",
         stdout=(ASK + ERROR) * 3 + ASK + line(3) + MORE),
    case(name="answers 0 and 3 end the loop like 2", stdin="1\n0\n", stdout=ASK + line(1) + MORE),
    case(name="answer 3 ends the loop", stdin="1\n3\n", stdout=ASK + line(1) + MORE),
    case(name="end of input after an error ends the program", stdin="99\n",
         stdout=ASK + ERROR + ASK),
    case(name="end of input at the answer ends the program", stdin="6\n", stdout=ASK + line(6) + MORE),
    case(name="a month outside int keeps its low 32 bits (4294967297 is 1)",
         stdin="4294967297\n2\n", stdout=ASK + line(1) + MORE),
    case(name="words and bytes 0x80 to 0xFF are dropped and asked again",
         stdin=b"june\n6\n\x82\xcd\x82\xa2\n2\n", stdout=ASK * 2 + line(6) + MORE * 2),
    # once the input has ended no prompt comes; the program ends there
    case(name="a month that ends the input: no question", stdin="6", stdout=ASK + line(6)),
    case(name="a wrong month that ends the input: no month prompt", stdin="99", stdout=ASK + ERROR),
    case(name="a last line of letters at the answer", stdin="6\nyes", stdout=ASK + line(6) + MORE),
    case(name="a last line of letters at the month", stdin="june", stdout=ASK),
]
