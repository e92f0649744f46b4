CASES = [
    case(name="the alphabet and its reversed copy",
         stdout="str1 = ABCDEFGHIJKLMNOPQRSTUVWXYZ\nstr2 = ZYXWVUTSRQPONMLKJIHGFEDCBA\n"),
]
