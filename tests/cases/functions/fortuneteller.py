import re

TEXTS = [
    "大吉：何をやってもうまくいきます。頼み事は今日すべし。",
    "中吉：見つからなかった探し物が見つかるでしょう。",
    "小吉：昔読んだ本をもう一度読んでみましょう。新しい発見がありますよ。",
    "凶：外出は控えめに。ゆっくりお風呂に入りましょう。",
    "大凶：借りたものは今日中に返しましょう。思わぬトラブルを招きます。",
]

CASES = [
    case(name="one of the five fortunes and a newline",
         stdout_regex="(%s)\n" % "|".join(re.escape(t) for t in TEXTS)),
    case(name="input is not read", stdin="1\n",
         stdout_regex="(%s)\n" % "|".join(re.escape(t) for t in TEXTS)),
]
