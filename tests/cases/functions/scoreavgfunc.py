CASES = [case(name="the average of the ten scores", stdout="平均点は68.800000点です。\n")]
