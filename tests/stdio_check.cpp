// A program built like the course's own, for what only a real process shows:
// its arguments, start-up and exit, the standard streams and the terminal.
// The first argument chooses what it does.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void hex(const char* text) {
    const char* p;
    for (p = text; *p; p++) {
        printf("%02X ", *p & 0xFF);
    }
}

static int show_file(const char* name) {            /* 1 when it does not open */
    FILE* fp = fopen(name, "r");
    int c;
    if (fp == NULL) {
        printf("open error\n");
        return 1;
    }
    while ((c = fgetc(fp)) != EOF) {
        putchar(c);
    }
    fclose(fp);
    return 0;
}

static int write_file(const char* name) {           /* 1 when it does not open */
    FILE* fp = fopen(name, "w");
    if (fp == NULL) {
        printf("open error\n");
        return 1;
    }
    fputs("new\n", fp);
    fclose(fp);
    return 0;
}

static int deep(int n) {                            /* runs out of stack first */
    volatile char pad[1024];
    pad[0] = (char)n;
    if (n < 0) {
        return 0;
    }
    return deep(n + 1) + pad[0];
}

int main(int argc, char* argv[])
{
    char line[8];
    char wide[256];
    int c;
    int x = 777;
    int i;
    FILE* fp;

    if (argc < 2) {
        return 9;
    }
    if (strcmp(argv[1], "args") == 0) {             /* each argument as bytes */
        printf("argc=%d\n", argc);
        printf("argv0=%s\n", argv[0]);
        for (i = 2; i < argc; i++) {
            printf("%d:%d:", i, (int)strlen(argv[i]));
            hex(argv[i]);
            printf("\n");
        }
        return 0;
    }
    if (strcmp(argv[1], "return") == 0 || strcmp(argv[1], "exit") == 0) {
        printf("tail without newline");
        fp = fopen("left.txt", "w");
        fputs("kept\n", fp);                        /* never closed */
        if (strcmp(argv[1], "exit") == 0) {
            exit(4);
        }
        return 3;
    }
    if (strcmp(argv[1], "blocks") == 0) {           /* 512-byte blocks against stderr */
        fputs("E1", stderr);
        for (i = 0; i < 600; i++) {
            putchar('a');
        }
        fputs("E2", stderr);
        putchar('\n');
        return 0;
    }
    if (strcmp(argv[1], "getchar") == 0) {
        while ((c = getchar()) != EOF) {
            printf("%d ", c);
        }
        c = getchar();
        i = scanf("%d", &x);
        printf("| %d %d %d", c, i, x);
        return 0;
    }
    if (strcmp(argv[1], "gets") == 0) {             /* an 8-byte array */
        while (gets(line) != NULL) {
            printf("[%s]", line);
        }
        printf("end");
        return 0;
    }
    if (strcmp(argv[1], "puts") == 0) {
        puts("表示");
        putchar(EOF);
        putchar('\n');
        printf("\t\b\a～\n");
        return 0;
    }
    if (strcmp(argv[1], "fopen") == 0) {            /* names cross like arguments */
        fp = fopen("表.txt", "w");
        if (fp == NULL) {
            printf("open error\n");
            return 1;
        }
        fputs("x\n", fp);
        fclose(fp);
        return argc > 2 ? show_file(argv[2]) : 0;
    }
    if (strcmp(argv[1], "tty") == 0) {              /* a prompt, then typed lines */
        printf("入力＞ ");
        while (gets(wide) != NULL) {
            hex(wide);
            printf("\n入力＞ ");
        }
        printf("end\t\b\a\n");
        putchar(0x82);                              /* あ in two writes */
        putchar(0xA0);
        putchar('\n');
        if (argc > 2) {
            exit(5);
        }
        return 0;
    }
    if (strcmp(argv[1], "piped") == 0) {           /* each line read shown on standard error */
        printf("入力＞ ");
        while (gets(wide) != NULL) {
            fprintf(stderr, "[%s]\n", wide);
            printf("入力＞ ");
        }
        printf("end\n");
        return 0;
    }
    if (strcmp(argv[1], "cut") == 0) {              /* the length and last bytes of one line */
        int last[3] = {0, 0, 0};
        int n = 0;
        printf("入力＞ ");
        while ((c = getchar()) != EOF && c != '\n') {
            last[0] = last[1];
            last[1] = last[2];
            last[2] = c;
            n++;
        }
        printf("%d: %02X %02X %02X\n", n, last[0], last[1], last[2]);
        return 0;
    }
    if (strcmp(argv[1], "number") == 0) {          /* one number from a line, then the end */
        printf("点数＞ ");
        i = scanf("%d", &x);
        printf("n=%d %d\n", i, x);
        return 0;
    }
    if (strcmp(argv[1], "yen") == 0) {             /* lone 0x5C bytes, and the pair 表 */
        printf("\\120 表\n");
        while (gets(wide) != NULL) {
            hex(wide);
            printf("%s\n", wide);
        }
        return 0;
    }
    if ((strcmp(argv[1], "cat") == 0 || strcmp(argv[1], "wait") == 0) && argc > 2) {
        if (argv[1][0] == 'w') {                    /* never reads the terminal */
            printf("ready\n");
        }
        return show_file(argv[2]);
    }
    if (strcmp(argv[1], "write") == 0 && argc > 2) {
        return write_file(argv[2]);
    }
    if (strcmp(argv[1], "ask") == 0) {             /* a typed name, written */
        printf("入力＞ ");
        if (gets(wide) == NULL) {
            return 2;
        }
        return write_file(wide);
    }
    if (strcmp(argv[1], "crash") == 0) {
        printf("入力＞ ");
        if (gets(wide) != NULL) {
            volatile int* p = NULL;
            *p = 1;
        }
        return 0;
    }
    if (strcmp(argv[1], "overflow") == 0) {        /* the stack runs out */
        printf("入力＞ ");
        if (gets(wide) != NULL) {
            return deep(0);
        }
        return 0;
    }
    return 9;
}
