P1 = "性別を入力してください。（1：男　2：女）＞ "
P2 = "学歴を入力してください。（1：高卒　2：専門卒　3：大卒以上）＞ "
SEX_ERR = "性別の入力エラーです。\n"
EDU_ERR = "学歴の入力エラーです。\n"

CASES = [case(name="sex %s, education %s" % (s, e), stdin="%s\n%s\n" % (s, e), stdout=P1 + P2 + out)
         for s, e, out in [
    ("1", "1", "採用人数は1人です。\n"),
    ("1", "2", "採用人数は3人です。\n"),
    ("1", "3", "採用人数は5人です。\n"),
    ("1", "0", EDU_ERR),
    ("1", "4", EDU_ERR),
    ("2", "1", "採用人数は1人です。\n"),
    ("2", "2", "採用人数は1人です。\n"),
    ("2", "3", "採用人数は2人です。\n"),
    ("2", "4", EDU_ERR),
    ("0", "1", SEX_ERR),           # both codes are read before any test
    ("3", "3", SEX_ERR),
    ("3", "9", SEX_ERR),
    ("4294967297", "4294967299", "採用人数は5人です。\n"),  # low 32 bits: 1 and 3
]] + [
    case(name="letters at each prompt are dropped and asked again", stdin="男\n2\n大卒\n3\n",
         stdout=P1 + P1 + P2 + P2 + "採用人数は2人です。\n"),
    # once the input has ended no prompt comes; a code not read stays 0
    case(name="end of input at the education", stdin="1\n", stdout=P1 + P2 + EDU_ERR),
    case(name="a sex code that ends the input: no second prompt", stdin="1", stdout=P1 + EDU_ERR),
    case(name="end of input at the sex", stdin="", stdout=P1 + SEX_ERR),
    case(name="a last line of letters is not asked again", stdin="2\n大卒", stdout=P1 + P2 + EDU_ERR),
]
