CASES = [
    case(name="0.1 to 1.0 with one decimal", stdout="".join(
        "array[%d] = %s\n" % (i, text) for i, text in enumerate(
            ["0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0"]))),
]
