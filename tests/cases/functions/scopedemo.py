CASES = [
    case(name="func1's own x hides the global; func2 prints and then raises the global x",
         stdout="main1 n = 1  x = 100\n"
                "func1 n = 2  x = 123\n"
                "func2 n = 3  x = 100  y = 456\n"
                "main2 n = 1  x = 101\n"),
]
