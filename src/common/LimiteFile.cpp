#include "LimiteFile.h"

#include <csignal>

void ignoraLimiteDimensioneFile()
{
    struct sigaction azione {};
    azione.sa_handler = SIG_IGN;
    sigemptyset(&azione.sa_mask);
    sigaction(SIGXFSZ, &azione, nullptr);
}
