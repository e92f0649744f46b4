CASES = [
    case(name="the two circles",
         stdout="円1：座標 = (100,200)  半径 = 30  色 = red\n"
                "円2：座標 = (200,250)  半径 = 50  色 = blue\n"),
]
