CASES = [
    case(name="the first student one member a line",
         stdout="番号 = 1\n"
                "氏名 = 大野義男\n"
                "国語の点数 = 76\n"
                "数学の点数 = 82\n"
                "理科の点数 = 87\n"
                "社会の点数 = 93\n"
                "英語の点数 = 88\n"),
]
