/* Preloaded into a program under measurement: at its exit, appends its own
   peak resident memory (getrusage RUSAGE_SELF, in KB, without the office or
   any other child) to the file named by KORVALD_PEAK_MEMORY_FILE. The
   children it starts (the office) do not inherit the preload. */
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>

__attribute__((constructor)) static void keep_out_of_children(void) { unsetenv("LD_PRELOAD"); }

__attribute__((destructor)) static void report_peak_memory(void) {
  const char* file = getenv("KORVALD_PEAK_MEMORY_FILE");
  struct rusage usage;
  if (!file || getrusage(RUSAGE_SELF, &usage) != 0) return;
  FILE* out = fopen(file, "a");
  if (!out) return;
  fprintf(out, "%ld\n", usage.ru_maxrss);
  fclose(out);
}
