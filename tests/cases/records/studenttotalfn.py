CASES = [
    case(name="each student's total in table order",
         stdout="大野義男の合計点は426\n"
                "早川奈緒の合計点は331\n"
                "村井健二の合計点は394\n"
                "河合沙織の合計点は403\n"
                "浜田ミキの合計点は340\n"),
]
