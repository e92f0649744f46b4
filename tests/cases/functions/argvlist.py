import os

# argv[0] is the program's full path, at most 255 characters.
PATH0 = r"argv\[0\] = (/[^\n]{0,254})\n"


def path_is_the_program(text):
    path = text.split("\n", 1)[0][len("argv[0] = "):]
    if os.path.basename(path) != "argvlist":
        return "argv[0] is %r, not the program's path" % path
    return None


CASES = [
    case(name="no arguments: only the program's path", stdout_regex=PATH0, check=path_is_the_program),
    case(name="every argument with its index, a quoted blank kept inside its word",
         args=["one", "a b", "ＡＢ", "-3"],
         stdout_regex=PATH0 + r"argv\[1\] = one\nargv\[2\] = a b\nargv\[3\] = ＡＢ\nargv\[4\] = -3\n",
         check=path_is_the_program),
    case(name="an empty argument is printed as an empty word", args=["", "x"],
         stdout_regex=PATH0 + r"argv\[1\] = \nargv\[2\] = x\n"),
    case(name="many arguments, indexes past 9", args=[str(n) for n in range(1, 13)],
         stdout_regex=PATH0 + "".join(r"argv\[%d\] = %d\n" % (n, n) for n in range(1, 13))),
    case(name="a UTF-8 argument in a UTF-8 locale reaches main as code page 932",
         env={"LC_ALL": "C.UTF-8"}, args=["みかん".encode("utf-8")],
         stdout_regex=PATH0 + r"argv\[1\] = みかん\n"),
]
