CASES = [
    case(name="three circles numbered by their index from 0",
         stdout="円0：座標 = (100,200)  半径 = 30  色 = red\n"
                "円1：座標 = (200,250)  半径 = 50  色 = blue\n"
                "円2：座標 = (150,300)  半径 = 75  色 = yellow\n"),
]
