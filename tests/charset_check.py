CASES = [
    case(name="texts become code page 932 bytes; char is signed",
         stdout="95 5C 8E A6 \n81 60 81 84 8F 5C 83 5C \n5C \n1 1\n"),
]
