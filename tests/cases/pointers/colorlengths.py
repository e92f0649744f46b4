CASES = [
    case(name="byte lengths, blanks counted",
         stdout="red : 3文字\norange : 6文字\ngreenish yellow : 15文字\npink : 4文字\n"
                "dark green : 10文字\nlemon yellow : 12文字\nwhite : 5文字\n"),
]
