CASES = [
    case(name="corners and colour read through the pointer",
         stdout="左下座標 = (100,200)  右上座標 = (200,350)   色 = pink\n"),
]
