#pragma once

#include "widgets/FormInstance.h"

class Calendario;
class Form23;
class Taeg;

// The program-wide instances of the child windows that exist once.
class Forms
{
public:
    static FormInstance<Taeg> &taeg();
    static FormInstance<Form23> &form23();
    static FormInstance<Calendario> &calendario();
};
