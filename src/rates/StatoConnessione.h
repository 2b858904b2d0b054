#pragma once

#include <functional>

// Whether the computer has a network connection at all (StatoRete, read from
// the system's interfaces and routing tables). No server is asked: whether
// the rate server answers is for the login to find out.
bool StatoConnessione();

// Replaces the check (tests); an empty function puts the system's back.
void impostaStatoConnessione(std::function<bool()> verifica);
