CASES = [
    case(name="three lines",
         stdout="はじめまして、森野春香です。\n日本に住んでいます。\n好きな食べ物は乳製品です。\n"),
]
