HEAD = "文字列を入力してください。（終了条件：Ctrl+Z）\n"
SHOW = "入力文字列をスペースで改行して表示します。\n"

CASES = [case(name=n, stdin=i, stdout=o) for n, i, o in [
    ("each blank becomes a line break", "This is a pen\n", HEAD + SHOW + "This\nis\na\npen\n"),
    ("two blanks give an empty line, a leading blank one at the start",
     " ab  cd\n", HEAD + SHOW + "\nab\n\ncd\n"),
    ("a full-width blank and a tab stay", "あ　い\tう え\n", HEAD + SHOW + "あ　い\tう\nえ\n"),
    ("an empty line prints the heading and one empty line", "\n", HEAD + SHOW + "\n"),
    ("several lines, the last without a newline, CR LF ends",
     b"a b\r\nc\r\nd e", HEAD + SHOW + "a\nb\n" + SHOW + "c\n" + SHOW + "d\ne\n"),
    ("end of input at once prints the request only", "", HEAD),
    ("a line longer than 255 bytes keeps its first 255",
     "x " * 150 + "\nz\n", HEAD + SHOW + "x\n" * 127 + "x\n" + SHOW + "z\n"),
    ("Ctrl+Z in the middle of a line ends the input after that part",
     b"a b\x1ac d\n", HEAD + SHOW + "a\nb\n"),
]]
