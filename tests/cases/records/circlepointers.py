CASES = [
    case(name="one circle, then each two-element array under one label",
         stdout="円1：(100, 200) 半径 = 30 色 = red\n"
                "円2：(200, 300) 半径 = 60 色 = blue\n"
                "円2：(150, 250) 半径 = 20 色 = yellow\n"
                "円3：(120, 150) 半径 = 10 色 = pink\n"
                "円3：(220, 150) 半径 = 25 色 = green\n"),
]
