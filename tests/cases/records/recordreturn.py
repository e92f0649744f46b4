CASES = [
    case(name="the red point, then the blue point",
         stdout="座標 = (100,200)  色 = red\n"
                "座標 = (200,250)  色 = blue\n"),
]
