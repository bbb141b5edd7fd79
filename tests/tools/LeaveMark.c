/* A program that leaves a mark when it runs: it creates the file that
 * LEAVE_MARK names. Linked statically, so that no loader stands between it
 * and its first line, whatever the environment asks of the loader. */
#include <stdio.h>
#include <stdlib.h>

int main(void) {
  const char* mark = getenv("LEAVE_MARK");
  FILE* f = mark != NULL ? fopen(mark, "w") : NULL;
  if (f != NULL) fclose(f);
  return 0;
}
