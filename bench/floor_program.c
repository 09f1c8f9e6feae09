/* The floor for the whole-process benchmark: the least a program that reads
   a word and prints two lines does. It reads one line (at most 199 bytes)
   from standard input and prints it and a number with printf. */
#include <stdio.h>
#include <string.h>

int main(void) {
  char line[200] = "";
  if (fgets(line, sizeof line, stdin) != NULL) {
    line[strcspn(line, "\n")] = '\0';
  }
  printf("%s\n%.0f \n", line, (double)strlen(line));
  return 0;
}
