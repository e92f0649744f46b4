ASK = "整数値を入力 ＞ "
END = "処理終了\n"

CASES = [
    case(name="1000 at once leaves 0 and ends", stdin="1000\n", stdout=ASK + "data1 = 0\n" + END),
    case(name="300 300 300 100: 700 400 100, then 0 ends",
         stdin="300\n300\n300\n100\n",
         stdout=ASK + "data1 = 700\n" + ASK + "data1 = 400\n" + ASK + "data1 = 100\n"
         + ASK + "data1 = 0\n" + END),
    case(name="2000 goes below 0 and ends at once", stdin="2000\n", stdout=ASK + "data1 = -1000\n" + END),
    case(name="a negative number raises data1", stdin="-500\n1500\n",
         stdout=ASK + "data1 = 1500\n" + ASK + "data1 = 0\n" + END),
    case(name="999 leaves 1, which still goes on", stdin="999\n1\n",
         stdout=ASK + "data1 = 1\n" + ASK + "data1 = 0\n" + END),
    case(name="the subtraction wraps modulo 2^32: 1000 - (-2147483648)",
         stdin="-2147483648\n",
         stdout=ASK + "data1 = -2147482648\n" + END),
    case(name="end of input before data1 reaches 0 ends the program there",
         stdin="100\n", stdout=ASK + "data1 = 900\n" + ASK),
    case(name="no input at all", stdin="", stdout=ASK),
    case(name="a line that is not a number is dropped and asked again",
         stdin="abc\n\xff\n1000\n".encode("latin-1"),
         stdout=ASK * 3 + "data1 = 0\n" + END),
    # once the input has ended no prompt comes; the program ends there
    case(name="a number that ends the input before 0", stdin="100", stdout=ASK + "data1 = 900\n"),
    case(name="a last line that is not a number", stdin="100\nabc", stdout=ASK + "data1 = 900\n" + ASK),
    case(name="a number that ends the input and reaches 0", stdin="1000", stdout=ASK + "data1 = 0\n" + END),
]
