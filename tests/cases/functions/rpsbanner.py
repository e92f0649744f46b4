STARS = "★☆★☆★☆★☆★☆★☆★☆★☆★☆★\n"
SIDE = "☆                                  ☆\n"
TITLE = "★   じゃんけんゲーム　スタート！   ★\n"

CASES = [
    case(name="the five-line banner", stdout=STARS + SIDE + TITLE + SIDE + STARS),
]
