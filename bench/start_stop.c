/* Runs two programs alternately, many times, and prints for each the median
   wall time (spawn to exit), the median CPU time (user + system of the child)
   and the median count of page faults, as the kernel reports them in the
   child's resource usage:

     start_stop RUNS PROGRAM_A [ARG...] -- PROGRAM_B [ARG...]

   Output, one line per program: "wall_ms cpu_ms faults". The child's output
   goes to /dev/null and its input comes from /dev/null; its environment is
   ours. A child that does not exit with status 0 ends the measurement with
   status 1, so a broken program is never timed. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

struct sample {
  double wall_ms, cpu_ms, faults;
};

static double now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int run_once(char** argv, posix_spawn_file_actions_t* io, struct sample* s) {
  const double start = now_ms();
  pid_t pid;
  if (posix_spawnp(&pid, argv[0], io, NULL, argv, environ) != 0) {
    perror(argv[0]);
    return -1;
  }
  int status;
  struct rusage usage;
  if (wait4(pid, &status, 0, &usage) != pid) return -1;
  s->wall_ms = now_ms() - start;
  s->cpu_ms = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
              (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
  s->faults = (double)(usage.ru_minflt + usage.ru_majflt);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fprintf(stderr, "start_stop: %s did not exit with status 0\n", argv[0]);
    return -1;
  }
  return 0;
}

static int by_value(const void* a, const void* b) {
  const double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

static double median(double* v, int n) {
  qsort(v, (size_t)n, sizeof *v, by_value);
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

static void report(struct sample* s, int n) {
  double* v = malloc(sizeof(double) * (size_t)n);
  double wall, cpu, faults;
  for (int i = 0; i < n; ++i) v[i] = s[i].wall_ms;
  wall = median(v, n);
  for (int i = 0; i < n; ++i) v[i] = s[i].cpu_ms;
  cpu = median(v, n);
  for (int i = 0; i < n; ++i) v[i] = s[i].faults;
  faults = median(v, n);
  printf("%.3f %.3f %.0f\n", wall, cpu, faults);
  free(v);
}

int main(int argc, char** argv) {
  if (argc < 5) {
    fputs("usage: start_stop RUNS PROGRAM_A [ARG...] -- PROGRAM_B [ARG...]\n", stderr);
    return 2;
  }
  const int runs = atoi(argv[1]);
  char** a = argv + 2;
  char** b = NULL;
  for (int i = 2; i < argc; ++i)
    if (strcmp(argv[i], "--") == 0) {
      argv[i] = NULL;
      b = argv + i + 1;
    }
  if (runs < 1 || !b || !b[0] || !a[0]) {
    fputs("start_stop: RUNS above 0 and two programs separated by -- are needed\n", stderr);
    return 2;
  }
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_addopen(&io, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);

  struct sample* sa = calloc((size_t)runs, sizeof *sa);
  struct sample* sb = calloc((size_t)runs, sizeof *sb);
  /* One unmeasured run of each first, so that both start from a warm page cache. */
  struct sample warm;
  if (run_once(a, &io, &warm) != 0 || run_once(b, &io, &warm) != 0) return 1;
  for (int i = 0; i < runs; ++i)
    if (run_once(a, &io, &sa[i]) != 0 || run_once(b, &io, &sb[i]) != 0) return 1;
  report(sa, runs);
  report(sb, runs);
  return 0;
}
