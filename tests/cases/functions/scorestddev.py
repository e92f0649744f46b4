CASES = [case(name="the square root of the population variance", stdout="標準偏差は17.577258です。\n")]
