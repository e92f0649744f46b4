CASES = [
    case(name="codes of S, K, Y in decimal and lower-case hexadecimal",
         stdout="str[0] = 83 53 S\nstr[1] = 75 4b K\nstr[2] = 89 59 Y\n文字列 = SKY\n"),
]
