CASES = [
    case(name="corners and colour, then width 100, height 150 and area 15000",
         stdout="左下座標 = (100,200)  右上座標 = (200,350)   色 = pink\n"
                "幅 = 100　高さ = 150　面積 = 15000\n"),
]
