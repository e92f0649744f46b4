HEAD = "点数を入力してください。（終了条件：\"end\"）\n"
P = "＞ "


def bands(counts):
    """The report for counts given as {band index: count} (index 10 is 100 alone)."""
    text = "100点は\t\t%3d人\n" % counts.get(10, 0)
    for k in range(9, -1, -1):
        text += "%2d～%2d点は\t%3d人\n" % (10 * k, 10 * k + 9, counts.get(k, 0))
    return text


def scores(name, stdin, prompts, counts):
    return case(name=name, stdin=stdin, stdout=HEAD + P * prompts + bands(counts))


CASES = [
    scores("\"end\" first: all eleven counts are 0", "end\n", 1, {}),
    scores("each score on the line of its band, 100 alone",
           "100\n99\n90\n89\n50\n9\n0\nend\n", 8, {10: 1, 9: 2, 8: 1, 5: 1, 0: 2}),
    scores("-1 and 101 are counted nowhere", "-1\n101\n100\nend\n", 4, {10: 1}),
    scores("END, End and end1 are words that count as 0", "END\nEnd\nend1\nend\n", 4, {0: 3}),
    scores("85点 counts as 85; several words on one line", "85点 70 70\nend\n", 4, {8: 1, 7: 2}),
    scores("counts of three digits fill their field", "5\n" * 123 + "end\n", 124, {0: 123}),
    scores("input after \"end\" is not read", "10\nend\n20\n", 2, {1: 1}),
    # the input ending right after 55 is known at once: no prompt follows it
    scores("end of input ends the list as \"end\" does", "42\n55", 2, {4: 1, 5: 1}),
    scores("end of input after a line end: one more prompt", "42\n55\n", 3, {4: 1, 5: 1}),
    scores("no input at all", "", 1, {}),
]
