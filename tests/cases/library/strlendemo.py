CASES = [
    case(name="four strings and their lengths",
         stdout='str1: "Spring Sell" 11文字\n'
                'str2: "" 0文字\n'
                'str3: "Autumn\tDay" 10文字\n'
                'str4: "WinterSports" 12文字\n'),
]
