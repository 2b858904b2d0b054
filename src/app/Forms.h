#pragma once

#include "widgets/FormInstance.h"

class Calendario;
class Form23;
class STP1;
class STP2;
class Taeg;
class usurari;

// The program-wide instances of the child windows that exist once.
class Forms
{
public:
    static FormInstance<Taeg> &taeg();
    static FormInstance<STP1> &stp1(); // the print preview of the summary
    static FormInstance<STP2> &stp2(); // the default report window
    static FormInstance<usurari> &tassi();
    static FormInstance<Form23> &form23();
    static FormInstance<Calendario> &calendario();
};
