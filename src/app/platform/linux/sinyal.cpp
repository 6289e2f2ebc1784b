/*
 * Turns SIGINT, SIGTERM and SIGHUP into a stop request the game polls; a second signal restores
 * the default action and re-raises it, ending the program.
 */
#include <signal.h>

#include "app/girdi/sinyal.h"

namespace {
volatile sig_atomic_t istendi = 0;

void yakala(int sinyal) {
    if (istendi) {
        // Asked twice: the player means it.
        signal(sinyal, SIG_DFL);
        raise(sinyal);
        return;
    }
    istendi = 1;
}
}  // namespace

void durdurma_isteklerini_yakala() {
    struct sigaction s {};
    s.sa_handler = yakala;
    sigemptyset(&s.sa_mask);
    for (int sinyal : {SIGINT, SIGTERM, SIGHUP}) sigaction(sinyal, &s, nullptr);
}

bool durdurma_istendi() { return istendi != 0; }
