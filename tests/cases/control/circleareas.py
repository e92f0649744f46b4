CASES = [
    # 1.5 gives 7.068577: the double nearest 2.25 * 3.14159 lies just below 7.0685775.
    case(name="radii 1.0 to 2.0", stdout=(
        "3.141590\n3.801324\n4.523890\n5.309287\n6.157516\n7.068577\n"
        "8.042470\n9.079195\n10.178752\n11.341140\n12.566360\n")),
]
