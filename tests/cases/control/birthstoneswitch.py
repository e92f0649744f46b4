ASK = "あなたの生まれ月を入力してください。＞ "
MORE = "続けますか？(1:yes / 2:no) ＞ "
STONES = ["ガーネット", "アメジスト", "アクアマリン", "ダイアモンド", "エメラルド", "ムーンストーン",
          "ルビー", "ペリドット", "サファイア", "オパール", "トパーズ", "トルコ石 "]
ERROR = "入力エラーです。\n"


def line(month):
    return "あなたの誕生石は「%s」です。\n" % STONES[month - 1]


CASES = [
    case(name="all twelve months in one run, answering 1 in between",
         stdin="".join("%d\n1\n" % m for m in range(1, 12)) + "12\n2\n",
         stdout="".join(ASK + line(m) + MORE for m in range(1, 13))),
    case(name="December has the blank before the closing bracket",
         stdin="12\n2\n", stdout=(ASK + "あなたの誕生石は「トルコ石 」です。\n" + MORE)),
    case(name="0, -1 and 13 are input errors, each followed by the question",
         stdin="0\n1\n-1\n1\n13\n2\n", stdout=(ASK + ERROR + MORE) * 3),
    case(name="answers 0 and 3 end the loop like 2",
         stdin="2\n0\n", stdout=ASK + line(2) + MORE),
    case(name="answer 3 ends the loop", stdin="2\n3\n", stdout=ASK + line(2) + MORE),
    case(name="end of input at the month ends the program", stdin="5\n1\n",
         stdout=ASK + line(5) + MORE + ASK),
    case(name="end of input at the answer ends the program", stdin="7\n", stdout=ASK + line(7) + MORE),
    case(name="a month outside int keeps its low 32 bits (4294967300 is 4)",
         stdin="4294967300\n2\n", stdout=ASK + line(4) + MORE),
    case(name="words that are not numbers are dropped and asked again",
         stdin="may\n6\nyes\n2\n", stdout=ASK + ASK + line(6) + MORE + MORE),
    # once the input has ended no prompt comes; the program ends there
    case(name="a month that ends the input: no question", stdin="7", stdout=ASK + line(7)),
    case(name="an answer 1 that ends the input: no month prompt", stdin="5\n1", stdout=ASK + line(5) + MORE),
    case(name="a last line of letters at the answer", stdin="5\nyes", stdout=ASK + line(5) + MORE),
    case(name="a last line of letters at the month", stdin="may", stdout=ASK),
]
