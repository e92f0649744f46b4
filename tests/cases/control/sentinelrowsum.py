CASES = [
    case(name="three rows; the row starting with -1 ends the table",
         stdout="12 3 5 7 の合計は 27\n7 61 の合計は 68\n89 55 27 の合計は 171\n"),
]
