/*
 * Prints one of five fortunes picked at random.
 */
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

void print_fortune()
{
    const char *fortune_texts[5] = {
        "大吉：何をやってもうまくいきます。頼み事は今日すべし。",
        "中吉：見つからなかった探し物が見つかるでしょう。",
        "小吉：昔読んだ本をもう一度読んでみましょう。新しい発見がありますよ。",
        "凶：外出は控えめに。ゆっくりお風呂に入りましょう。",
        "大凶：借りたものは今日中に返しましょう。思わぬトラブルを招きます。"
    };

    puts(fortune_texts[rand() % 5]);
}

int main()
{
    // Seeding has to come before rand is used; without it each run would give the same fortune.
    srand(time(NULL));
    print_fortune();
    return 0;
}
