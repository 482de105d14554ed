/* The baseline of bench/line_eval.sh: "number operator number" lines as a C
 * programmer would answer them. fgets reads each line, strtold the two
 * numbers, one operation computes and printf("%.15Lg") writes the result. */
#include <stdio.h>
#include <stdlib.h>

int main(void) {
  char line[4096];
  while (fgets(line, sizeof line, stdin)) {
    char* end;
    const long double left = strtold(line, &end);
    const char op = *end;
    const long double right = strtold(end + 1, NULL);
    long double result;
    switch (op) {
      case '+':
        result = left + right;
        break;
      case '-':
        result = left - right;
        break;
      case '*':
        result = left * right;
        break;
      case '/':
        result = left / right;
        break;
      default:
        puts("unchanged");
        continue;
    }
    printf("%.15Lg\n", result);
  }
  return 0;
}
