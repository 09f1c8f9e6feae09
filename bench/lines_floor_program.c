/* The floor for the lines benchmark: the least a program that converts
   lines does. It reads each line of standard input with getline and writes
   it back with fwrite, through the C library's buffered streams. */
#define _POSIX_C_SOURCE 200809L
#include <stdio.h>
#include <stdlib.h>
#include <sys/types.h>

int main(void) {
  char* line = NULL;
  size_t capacity = 0;
  ssize_t length;
  while ((length = getline(&line, &capacity, stdin)) > 0) {
    fwrite(line, 1, (size_t)length, stdout);
  }
  free(line);
  return 0;
}
