CASES = [case(name="the variance divides by the count, not the count less one",
              stdout="分散は308.960000です。\n")]
