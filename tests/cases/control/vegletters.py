CASES = [
    case(name="each word letter by letter, every letter followed by a blank",
         stdout="c a b b a g e \nc a r r o t \no n i o n \n"),
]
