CASES = [case(name="the sum of the ten scores", stdout="合計点は688点です。\n")]
