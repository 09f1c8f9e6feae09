/* Preloaded into the program by the tests (LD_PRELOAD): catches SIGUSR1
   with a handler installed without SA_RESTART, so that each SIGUSR1 the
   tests send interrupts a blocked read(2) or write(2) with EINTR, or cuts
   a write to a pipe short. */
#include <signal.h>
#include <string.h>

static void ignore_signal(int signal_number) { (void)signal_number; }

__attribute__((constructor)) static void install_handler(void) {
  struct sigaction action;
  memset(&action, 0, sizeof action);
  action.sa_handler = ignore_signal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGUSR1, &action, NULL);
}
